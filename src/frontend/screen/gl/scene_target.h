// An offscreen colour and depth target the 3D scene can be drawn into at less than the window's
// resolution, then stretched onto the window before the interface is drawn at full resolution.
// On a software renderer the scene's pixels are what a frame costs, so the stretch is one
// triangle that samples the target once a pixel: glBlitFramebuffer, which it replaced, cost
// more than the pixels it saved (a browser's software GPU copies and filters a scaled blit on
// one thread). Move-only.
#pragma once

#include <GLES3/gl3.h>

#include <glm/glm.hpp>

#include "frontend/screen/gl/shader.h"

namespace vx::screen {

// The scene's size for a window of `framebuffer` pixels drawn at `scale` (at least 1 x 1).
glm::ivec2 scaledSize(glm::ivec2 framebuffer, float scale);

class SceneTarget {
 public:
  SceneTarget() = default;
  ~SceneTarget();
  SceneTarget(SceneTarget&& other) noexcept;
  SceneTarget& operator=(SceneTarget&& other) noexcept;
  SceneTarget(const SceneTarget&) = delete;
  SceneTarget& operator=(const SceneTarget&) = delete;

  // Makes the target `size` pixels (reallocating only when that changes), binds it for drawing
  // and sets the viewport to it. False when the driver refuses the framebuffer.
  bool bind(glm::ivec2 size);
  // Stretches what was drawn over the whole window's framebuffer, which is left bound with its
  // viewport, blending, culling and the depth test off.
  void present(glm::ivec2 framebuffer);

 private:
  void release();

  GLuint framebuffer_ = 0;
  GLuint colour_ = 0;  // a texture, sampled by the stretch
  GLuint depth_ = 0;
  GLuint vao_ = 0;  // empty: the stretch's corners come from the vertex index
  GLint filter_ = 0;
  glm::ivec2 size_{0, 0};
  ShaderProgram stretch_;
};

}  // namespace vx::screen
