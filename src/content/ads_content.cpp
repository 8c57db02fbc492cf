#include "content/ads_content.h"

namespace game {

void buildAdverts(vx::World&) {}

}  // namespace game
