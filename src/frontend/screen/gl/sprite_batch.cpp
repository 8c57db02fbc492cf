// Instanced billboards: eight shared corners, one instance record per sprite.
#include "frontend/screen/gl/sprite_batch.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "frontend/screen/gl/camera.h"
#include "frontend/screen/gl/vertex_attributes.h"
#include "frontend/screen/shaders/glow_shader.h"

namespace vx::screen {
namespace {

// Drawn at least this many times its picture's width, a sprite is magnified everywhere, by a
// factor to spare for the driver's estimate of the level: only the picture itself is sampled,
// so a plain linear sampler reads the same texels as the mipmapped one, and a software renderer
// skips choosing and blending levels. Only there does the sprite's outline (fitted to the
// picture, not its blurrier levels) hold.
constexpr float kMagnifiedFrom = 2.0f;

constexpr int kOctagonCorners = 8, kSquareCorners = 4;

// As the vertex shader sizes it.
float pixelsOnScreen(const Sprite& sprite, const SpriteCamera& camera) {
  const float depth = (camera.viewProjection * glm::vec4(sprite.centre, 1.0f)).w;
  if (depth <= 0.0f) return 0.0f;
  float size = sprite.size;
  if (camera.largest > 0.0f) size = std::min(size, 2.0f * camera.largest * depth / camera.focalY);
  return 0.5f * size * camera.focalY / depth * camera.pixelsHigh;
}

}  // namespace

std::unique_ptr<SpriteBatch> SpriteBatch::create(std::string* error) {
  std::unique_ptr<SpriteBatch> batch(new SpriteBatch());
  batch->program_ = ShaderProgram::build(shaders::kGlowVertex, shaders::kGlowFragment, error);
  if (!batch->program_.valid()) return nullptr;

  // Around the octagon: the signs of a corner, and whether it lies on a cut (x = the cut's
  // other coordinate) or on a side (x = the side). With nothing cut, pairs meet at the square's
  // corners, and every other corner is a fan of the square's two triangles.
  const float corners[] = {1,  -1, 0, 1,  1,  0, 1,  1,  1, -1, 1,  1,
                           -1, 1,  0, -1, -1, 0, -1, -1, 1, 1,  -1, 1};
  const std::uint8_t fans[kOctagonCorners + kSquareCorners] = {0, 1, 2, 3, 4, 5, 6, 7, 7, 1, 3, 5};
  glGenVertexArrays(1, &batch->vao_);
  glGenBuffers(1, &batch->cornerBuffer_);
  glGenBuffers(1, &batch->fanBuffer_);
  glGenBuffers(1, &batch->instanceBuffer_);
  glBindVertexArray(batch->vao_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, batch->fanBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(fans), fans, GL_STATIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, batch->cornerBuffer_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);

  glBindBuffer(GL_ARRAY_BUFFER, batch->instanceBuffer_);
  const auto stride = static_cast<GLsizei>(sizeof(Sprite));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                        attributeOffset(offsetof(Sprite, centre)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, stride, attributeOffset(offsetof(Sprite, size)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                        attributeOffset(offsetof(Sprite, colour)));
  for (GLuint i = 1; i <= 3; ++i) glVertexAttribDivisor(i, 1);
  glBindVertexArray(0);

  glGenSamplers(1, &batch->magnifying_);
  glSamplerParameteri(batch->magnifying_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glSamplerParameteri(batch->magnifying_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glSamplerParameteri(batch->magnifying_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(batch->magnifying_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return batch;
}

SpriteBatch::~SpriteBatch() {
  if (magnifying_ != 0) glDeleteSamplers(1, &magnifying_);
  if (instanceBuffer_ != 0) glDeleteBuffers(1, &instanceBuffer_);
  if (fanBuffer_ != 0) glDeleteBuffers(1, &fanBuffer_);
  if (cornerBuffer_ != 0) glDeleteBuffers(1, &cornerBuffer_);
  if (vao_ != 0) glDeleteVertexArrays(1, &vao_);
}

int SpriteBatch::draw(const std::vector<Sprite>& sprites, const Texture& texture,
                      const SpriteCamera& camera, SpriteOutline outline) {
  if (sprites.empty()) return 0;
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE);
  program_.use();
  program_.set("uViewProjection", camera.viewProjection);
  program_.set("uCameraRight", cameraRight(camera.view));
  program_.set("uCameraUp", cameraUp(camera.view));
  program_.set("uCameraPosition", camera.position);
  program_.set("uFogDensity", camera.fogDensity);
  program_.set("uFogStart", camera.fogStart);
  program_.set("uFocalY", camera.focalY);
  program_.set("uLargest", camera.largest);
  program_.set("uTexture", 0);
  texture.bind(0);
  glBindVertexArray(vao_);
  int calls = 0;
  if (camera.pixelsHigh <= 0.0f) {
    calls += drawSome(sprites, {});
  } else {
    // Sprites adding light add up the same in any order, so the two kinds can go apart.
    const float from =
        kMagnifiedFrom * static_cast<float>(std::max(texture.width(), texture.height()));
    magnified_.clear();
    rest_.clear();
    for (const Sprite& sprite : sprites)
      (pixelsOnScreen(sprite, camera) >= from ? magnified_ : rest_).push_back(sprite);
    calls += drawSome(rest_, {});
    glBindSampler(0, magnifying_);
    calls += drawSome(magnified_, outline);
    glBindSampler(0, 0);
  }
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  return calls;
}

int SpriteBatch::drawSome(const std::vector<Sprite>& sprites, SpriteOutline outline) {
  if (sprites.empty()) return 0;
  const float cut = std::clamp(outline.diagonal - outline.side, 0.0f, outline.side);
  program_.set("uOutline", glm::vec2(outline.side, cut));
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sprites.size() * sizeof(Sprite)),
               sprites.data(), GL_STREAM_DRAW);
  // A square is two triangles, not an octagon of six with four of them empty.
  const bool square = outline.side >= 0.5f && outline.diagonal >= 1.0f;
  glDrawElementsInstanced(GL_TRIANGLE_FAN, square ? kSquareCorners : kOctagonCorners,
                          GL_UNSIGNED_BYTE, square ? attributeOffset(kOctagonCorners) : nullptr,
                          static_cast<GLsizei>(sprites.size()));
  return 1;
}

}  // namespace vx::screen
