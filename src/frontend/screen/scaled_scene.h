// The 3D scene drawn at a share of the screen's resolution: at 1 straight into the screen's
// framebuffer, below it into a smaller target that is then stretched over the screen, so that
// the interface drawn after it keeps the screen's full resolution.
#pragma once

#include <glm/glm.hpp>

#include "frontend/screen/gl/scene_target.h"
#include "frontend/screen/scene_renderer.h"

namespace vx {
class World;
}

namespace vx::screen {

class ScaledScene {
 public:
  // Leaves the screen's framebuffer bound with its viewport over the whole of it.
  SceneStats draw(SceneRenderer& scene, vx::World& world, glm::ivec2 framebuffer, float scale);

 private:
  SceneTarget target_;
};

}  // namespace vx::screen
