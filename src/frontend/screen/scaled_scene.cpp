/*
 * Picks the path for each frame: when the smaller target does not bind, the scene falls back to
 * full resolution, so it is drawn either way.
 */
#include "frontend/screen/scaled_scene.h"

namespace vx::screen {

SceneStats ScaledScene::draw(SceneRenderer& scene, vx::World& world, glm::ivec2 framebuffer,
                             float scale) {
  const glm::ivec2 size = scaledSize(framebuffer, scale);
  if (scale < 1 && target_.bind(size)) {
    const SceneStats stats = scene.draw(world, size, scale);
    target_.present(framebuffer);
    return stats;
  }
  glViewport(0, 0, framebuffer.x, framebuffer.y);
  return scene.draw(world, framebuffer);
}

}  // namespace vx::screen
