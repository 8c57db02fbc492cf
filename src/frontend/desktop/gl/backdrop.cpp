// The backdrop pass.
#include "frontend/desktop/gl/backdrop.h"

#include "frontend/desktop/shaders/backdrop_shader.h"

namespace vx::desktop {

std::unique_ptr<Backdrop> Backdrop::create(std::string* error) {
  std::unique_ptr<Backdrop> backdrop(new Backdrop());
  backdrop->program_ =
      ShaderProgram::build(shaders::kBackdropVertex, shaders::kBackdropFragment, error);
  if (!backdrop->program_.valid()) return nullptr;
  glGenVertexArrays(1, &backdrop->vao_);
  return backdrop;
}

Backdrop::~Backdrop() {
  if (vao_ != 0) glDeleteVertexArrays(1, &vao_);
}

void Backdrop::draw(const Texture& texture, glm::vec2 offset, glm::vec2 scale, glm::vec4 tint,
                    bool additive) {
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  if (additive) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
  } else {
    glDisable(GL_BLEND);
  }
  program_.use();
  program_.set("uOffset", offset);
  program_.set("uScale", scale);
  program_.set("uTint", tint);
  program_.set("uTexture", 0);
  texture.bind(0);
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
}

}  // namespace vx::desktop
