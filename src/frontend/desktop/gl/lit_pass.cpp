// The lit mesh pass.
#include "frontend/desktop/gl/lit_pass.h"

#include "frontend/desktop/gl/camera.h"
#include "frontend/desktop/shaders/lit_shader.h"

namespace vx::desktop {

std::unique_ptr<LitPass> LitPass::create(std::string* error) {
  std::unique_ptr<LitPass> pass(new LitPass());
  pass->program_ = ShaderProgram::build(shaders::kLitVertex, shaders::kLitFragment, error);
  if (!pass->program_.valid()) return nullptr;
  return pass;
}

void LitPass::begin(const LitFrame& frame) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(kFrontFace);
  glDisable(GL_BLEND);
  program_.use();
  program_.set("uViewProjection", frame.viewProjection);
  program_.set("uCameraPosition", frame.cameraPosition);
  program_.set("uLightDirection", glm::normalize(frame.lightDirection));
  program_.set("uLightColour", frame.lightColour);
  program_.set("uAmbient", frame.ambient);
  program_.set("uFogColour", frame.fogColour);
  program_.set("uFogDensity", frame.fogDensity);
  program_.set("uFogStart", frame.fogStart);
  program_.set("uMainTexture", 0);
}

void LitPass::draw(const GpuMesh& mesh, const glm::mat4& model, const LitMaterial& material) {
  program_.set("uModel", model);
  program_.set("uNormalMatrix", glm::mat3(glm::transpose(glm::inverse(model))));
  program_.set("uColour", material.colour);
  program_.set("uEmission", material.emission);
  program_.set("uSpecular", material.specular);
  program_.set("uRim", material.rim);
  program_.set("uUseTexture", material.texture ? 1 : 0);
  if (material.texture) material.texture->bind(0);
  program_.set("uTextureOffset", material.textureOffset);
  program_.set("uTextureScale", material.textureScale);
  mesh.draw();
}

}  // namespace vx::desktop
