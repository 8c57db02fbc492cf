// The scrolling full-screen backdrop drawn before the scene.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "frontend/desktop/gl/shader.h"
#include "frontend/desktop/gl/texture.h"

namespace vx::desktop {

struct BackdropLayer {
  const Texture* texture = nullptr;  // required
  glm::vec2 offset{0.0f};            // in texture repeats
  glm::vec2 scale{1.0f};             // texture repeats across the viewport
  glm::vec4 tint{1.0f};
};

class Backdrop {
 public:
  static constexpr int kLayersPerPass = 3;

  static std::unique_ptr<Backdrop> create(std::string* error);
  ~Backdrop();
  Backdrop(const Backdrop&) = delete;
  Backdrop& operator=(const Backdrop&) = delete;

  // Covers the viewport with the sum of the layers without touching depth, replacing what is
  // there, so the colour buffer needs no clearing first. Every pixel is shaded once for up to
  // kLayersPerPass layers: in a software renderer each full-screen pass costs as much as the
  // rest of the scene. Returns the number of draw calls.
  int draw(const std::vector<BackdropLayer>& layers);

 private:
  Backdrop() = default;
  std::array<ShaderProgram, kLayersPerPass> programs_;  // [n - 1] sums n layers
  GLuint vao_ = 0;  // no attributes: the corners come from gl_VertexID
};

}  // namespace vx::desktop
