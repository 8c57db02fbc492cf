// Instanced billboards: four shared corners, one instance record per sprite.
#include "frontend/desktop/gl/sprite_batch.h"

#include <cstddef>

#include "frontend/desktop/gl/camera.h"
#include "frontend/desktop/gl/vertex_attributes.h"
#include "frontend/desktop/shaders/glow_shader.h"

namespace vx::desktop {

// The vertex array set up here remembers the buffers and layouts, so draw() only uploads new
// instance data.
std::unique_ptr<SpriteBatch> SpriteBatch::create(std::string* error) {
  std::unique_ptr<SpriteBatch> batch(new SpriteBatch());
  batch->program_ = ShaderProgram::build(shaders::kGlowVertex, shaders::kGlowFragment, error);
  if (!batch->program_.valid()) return nullptr;

  // Corners in triangle strip order, a unit square around the sprite's centre.
  const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
  glGenVertexArrays(1, &batch->vao_);
  glGenBuffers(1, &batch->cornerBuffer_);
  glGenBuffers(1, &batch->instanceBuffer_);
  glBindVertexArray(batch->vao_);
  glBindBuffer(GL_ARRAY_BUFFER, batch->cornerBuffer_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  // Captures the corner buffer bound at this moment; binding the instance buffer next doesn't
  // change it.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);

  glBindBuffer(GL_ARRAY_BUFFER, batch->instanceBuffer_);
  // The attributes read Sprite's own memory layout, which lets draw() upload the caller's vector
  // as it is. A change to those fields' types has to be matched here.
  const auto stride = static_cast<GLsizei>(sizeof(Sprite));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                        attributeOffset(offsetof(Sprite, centre)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, stride, attributeOffset(offsetof(Sprite, size)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                        attributeOffset(offsetof(Sprite, colour)));
  // These attributes advance once per sprite; attribute 0 keeps divisor 0 and advances per corner.
  for (GLuint i = 1; i <= 3; ++i) glVertexAttribDivisor(i, 1);
  glBindVertexArray(0);
  return batch;
}

// The ids are still 0 when create() gave up on the program.
SpriteBatch::~SpriteBatch() {
  if (instanceBuffer_ != 0) glDeleteBuffers(1, &instanceBuffer_);
  if (cornerBuffer_ != 0) glDeleteBuffers(1, &cornerBuffer_);
  if (vao_ != 0) glDeleteVertexArrays(1, &vao_);
}

void SpriteBatch::draw(const std::vector<Sprite>& sprites, const Texture& texture,
                       const SpriteCamera& camera) {
  // Returns before any GL state is changed.
  if (sprites.empty()) return;
  glEnable(GL_DEPTH_TEST);
  // Sprites are tested against the depth already drawn but write none, so they don't hide each
  // other. Since their colours are summed, they need no sorting, but solid meshes should be drawn
  // first.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE);
  program_.use();
  program_.set("uViewProjection", camera.viewProjection);
  // The camera's own axes span each quad, which turns it to face the view.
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
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // Replacing the whole store lets the driver hand out fresh memory instead of waiting for draws
  // still using the old.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sprites.size() * sizeof(Sprite)),
               sprites.data(), GL_STREAM_DRAW);
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(sprites.size()));
  glBindVertexArray(0);
  // Depth writes come back on because clearing depth obeys this mask too. Blending stays on;
  // LitPass::begin() turns it off for itself.
  glDepthMask(GL_TRUE);
}

}  // namespace vx::desktop
