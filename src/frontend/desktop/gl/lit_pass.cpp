// The lit mesh pass.
#include "frontend/desktop/gl/lit_pass.h"

#include <string>

#include "frontend/desktop/gl/camera.h"
#include "frontend/desktop/shaders/lit_shader.h"

namespace vx::desktop {

// Both variants are built here, so a frame can switch lighting without compiling anything.
std::unique_ptr<LitPass> LitPass::create(std::string* error) {
  std::unique_ptr<LitPass> pass(new LitPass());
  for (const bool lighting : {true, false}) {
    const std::string header =
        std::string("#version 300 es\n#define LIGHTING ") + (lighting ? "1\n" : "0\n");
    ShaderProgram& program = lighting ? pass->lit_ : pass->unlit_;
    program =
        ShaderProgram::build(header + shaders::kLitVertex, header + shaders::kLitFragment, error);
    if (!program.valid()) return nullptr;
  }
  pass->program_ = &pass->lit_;
  return pass;
}

// Has to run before the frame's draw() calls: it picks the program they use and sets the state and
// uniforms they share. Uniform values belong to one program, so they are all set again after the
// choice.
void LitPass::begin(const LitFrame& frame) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(kFrontFace);
  glDisable(GL_BLEND);
  program_ = frame.lighting ? &lit_ : &unlit_;
  ShaderProgram& program = *program_;
  program.use();
  program.set("uViewProjection", frame.viewProjection);
  program.set("uCameraPosition", frame.cameraPosition);
  // Any length will do except zero, which has no direction to normalise.
  program.set("uLightDirection", glm::normalize(frame.lightDirection));
  program.set("uLightColour", frame.lightColour);
  program.set("uAmbient", frame.ambient);
  program.set("uFogColour", frame.fogColour);
  program.set("uFogDensity", frame.fogDensity);
  program.set("uFogStart", frame.fogStart);
  program.set("uMainTexture", 0);
}

void LitPass::draw(const GpuMesh& mesh, const glm::mat4& model, const LitMaterial& material) {
  program_->set("uModel", model);
  // The inverse transpose keeps normals perpendicular to a surface under uneven scaling: a model
  // stretched by 2 along x scales its normals by 0.5 there. The model matrix must be invertible.
  program_->set("uNormalMatrix", glm::mat3(glm::transpose(glm::inverse(model))));
  program_->set("uColour", material.colour);
  program_->set("uEmission", material.emission);
  program_->set("uSpecular", material.specular);
  program_->set("uRim", material.rim);
  // Without a texture the flag is 0 and unit 0 keeps whatever was bound before.
  program_->set("uUseTexture", material.texture ? 1 : 0);
  if (material.texture) material.texture->bind(0);
  program_->set("uTextureOffset", material.textureOffset);
  program_->set("uTextureScale", material.textureScale);
  mesh.draw();
}

}  // namespace vx::desktop
