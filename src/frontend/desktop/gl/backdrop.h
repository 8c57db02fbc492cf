// The scrolling full-screen backdrop drawn before the scene.
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "frontend/desktop/gl/shader.h"
#include "frontend/desktop/gl/texture.h"

namespace vx::desktop {

class Backdrop {
 public:
  static std::unique_ptr<Backdrop> create(std::string* error);
  ~Backdrop();
  Backdrop(const Backdrop&) = delete;
  Backdrop& operator=(const Backdrop&) = delete;

  // Covers the viewport without touching depth. With `additive` it layers onto what is there
  // (a second, faster star layer), otherwise it replaces it.
  void draw(const Texture& texture, glm::vec2 offset, glm::vec2 scale,
            glm::vec4 tint = glm::vec4(1.0f), bool additive = false);

 private:
  Backdrop() = default;
  ShaderProgram program_;
  GLuint vao_ = 0;  // no attributes: the corners come from gl_VertexID
};

}  // namespace vx::desktop
