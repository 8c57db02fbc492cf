// The camera's controller that follows the ship, and the touch controls that steer it.
#pragma once

namespace vx {
class World;
}

namespace game {

void buildCameraAndTouchControls(vx::World& world);

}  // namespace game
