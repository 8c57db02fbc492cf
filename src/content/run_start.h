// Starts a run the way the control choice and the end of the loading screen will: the ship's
// controller switched on in a control mode, the spawner running, the ship free to move.
#pragma once

namespace vx {
class World;
}

namespace game {

enum class Controls { Tilt, Buttons };

void startRun(vx::World& world, Controls controls);

}  // namespace game
