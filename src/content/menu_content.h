// The main menu's screens and the galaxy map.
#pragma once

namespace vx {
class World;
}

namespace game {

void buildMenus(vx::World& world);

}  // namespace game
