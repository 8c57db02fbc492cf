#include "content/ads_content.h"

#include "platform/object.h"
#include "platform/world.h"
#include "presentation/zet_ads_manager.h"

namespace game {

// Every load of the game scene builds one; the copy of a reload removes itself at its set-up, so
// the first manager and the adverts it already loaded carry on.
void buildAdverts(vx::World& world) { world.create("ZetAdsManager").add<ZetAdsManager>(); }

}  // namespace game
