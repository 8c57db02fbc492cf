#include "content/shop_content.h"

namespace game {

void buildShop(vx::World&) {}

}  // namespace game
