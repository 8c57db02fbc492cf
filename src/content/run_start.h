// Starts a run the way a player does: the current galaxy picked, the control chosen, and the
// loading screen closed. Tests, benchmarks and the front ends' quick-play use it.
#pragma once

namespace vx {
class World;
}

namespace game {

enum class Controls { Tilt, Buttons };

void startRun(vx::World& world, Controls controls);

}  // namespace game
