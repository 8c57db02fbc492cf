// The run's own screens: the control choice, the loading screen, the steering buttons and the
// low-kryptonite panel.
#pragma once

namespace vx {
class World;
}

namespace game {

void buildRunFlowScreens(vx::World& world);

}  // namespace game
