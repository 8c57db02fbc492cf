// Additive camera-facing sprites (glows, sparks, engine flames) drawn as one instanced call.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "frontend/desktop/gl/shader.h"
#include "frontend/desktop/gl/texture.h"

namespace vx::desktop {

struct Sprite {
  glm::vec3 centre{0.0f};
  float size = 1.0f;
  glm::vec4 colour{1.0f};  // alpha scales the brightness
};

struct SpriteCamera {
  glm::mat4 view{1.0f};
  glm::mat4 viewProjection{1.0f};
  glm::vec3 position{0.0f};
  float fogDensity = 0.0f;
  float fogStart = 0.0f;
  float focalY = 1.0f;   // the projection's vertical scale, projection[1][1]
  float largest = 0.0f;  // the tallest a sprite may show, in screen heights; 0 for no limit
};

class SpriteBatch {
 public:
  static std::unique_ptr<SpriteBatch> create(std::string* error);
  ~SpriteBatch();
  SpriteBatch(const SpriteBatch&) = delete;
  SpriteBatch& operator=(const SpriteBatch&) = delete;

  // Depth-tested against the scene but not written, so overlapping glows add up in any order.
  void draw(const std::vector<Sprite>& sprites, const Texture& texture, const SpriteCamera& camera);

 private:
  SpriteBatch() = default;
  ShaderProgram program_;
  GLuint vao_ = 0;
  GLuint cornerBuffer_ = 0;
  GLuint instanceBuffer_ = 0;
};

}  // namespace vx::desktop
