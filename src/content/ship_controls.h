// The on-screen controls, bound to the ship once both the interface and the ship exist: the
// missile and laser hold buttons, the bomb button and the pause button.
#pragma once

namespace vx {
class World;
}

namespace game {

void bindWeaponButtons(vx::World& world);

}  // namespace game
