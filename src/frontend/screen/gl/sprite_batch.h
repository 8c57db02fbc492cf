// Additive camera-facing sprites (glows, sparks, engine flames) drawn as one instanced call.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "frontend/screen/gl/shader.h"
#include "frontend/screen/gl/sprite_outline.h"
#include "frontend/screen/gl/texture.h"

namespace vx::screen {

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
  float focalY = 1.0f;      // the projection's vertical scale, projection[1][1]
  float largest = 0.0f;     // the tallest a sprite may show, in screen heights; 0 for no limit
  float pixelsHigh = 0.0f;  // the viewport's height; 0 draws every sprite as its whole square
};

class SpriteBatch {
 public:
  static std::unique_ptr<SpriteBatch> create(std::string* error);
  ~SpriteBatch();
  SpriteBatch(const SpriteBatch&) = delete;
  SpriteBatch& operator=(const SpriteBatch&) = delete;

  // Depth-tested against the scene but not written, so overlapping glows add up in any order.
  // Sprites large enough on screen to sample only the picture itself are drawn as `outline`;
  // smaller ones, which cost few pixels, as their whole square. Sprite pictures clamp at their
  // edges. Returns the draw calls made.
  int draw(const std::vector<Sprite>& sprites, const Texture& texture, const SpriteCamera& camera,
           SpriteOutline outline = {});

 private:
  SpriteBatch() = default;
  int drawSome(const std::vector<Sprite>& sprites, SpriteOutline outline);
  ShaderProgram program_;
  GLuint vao_ = 0;
  GLuint cornerBuffer_ = 0;  // the octagon's corners
  GLuint fanBuffer_ = 0;     // their order as a fan: the octagon's, then the square's
  GLuint instanceBuffer_ = 0;
  GLuint magnifying_ = 0;  // linear, no mip levels
  std::vector<Sprite> magnified_, rest_;
};

}  // namespace vx::screen
