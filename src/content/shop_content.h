// The ship selection and the upgrades screen.
#pragma once

namespace vx {
class World;
}

namespace game {

void buildShop(vx::World& world);

}  // namespace game
