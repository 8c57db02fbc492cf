#include "content/camera_controls_content.h"

namespace game {

void buildCameraAndTouchControls(vx::World&) {}

}  // namespace game
