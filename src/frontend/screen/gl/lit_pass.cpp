// The lit mesh pass.
#include "frontend/screen/gl/lit_pass.h"

#include <cstddef>
#include <string>

#include "frontend/screen/gl/camera.h"
#include "frontend/screen/gl/vertex_attributes.h"
#include "frontend/screen/shaders/lit_shader.h"

namespace vx::screen {
namespace {

// The attributes read the instances as tightly packed floats.
static_assert(sizeof(LitInstance) == 38 * sizeof(float));

// Points the bound vertex array's instance attributes at the instance buffer bound.
void pointAtInstances() {
  constexpr auto stride = static_cast<GLsizei>(sizeof(LitInstance));
  // Reads the array buffer bound at the time of the call and writes to the bound vertex array, so
  // both must be bound beforehand.
  const auto attribute = [](GLuint location, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, attributeOffset(offset));
    // A divisor of 1 advances the attribute once per instance instead of once per vertex.
    glVertexAttribDivisor(location, 1);
  };
  // One attribute holds at most four floats, so a matrix takes a location per column: 3 to 6 for
  // the model, 7 to 9 for the normals. The model's column 2 starts at byte 2 * 16 = 32.
  for (GLuint column = 0; column < 4; ++column)
    attribute(3 + column, 4, offsetof(LitInstance, model) + column * sizeof(glm::vec4));
  for (GLuint column = 0; column < 3; ++column)
    attribute(7 + column, 3, offsetof(LitInstance, normalMatrix) + column * sizeof(glm::vec3));
  attribute(10, 4, offsetof(LitInstance, colour));
  attribute(11, 3, offsetof(LitInstance, emission));
  attribute(12, 2, offsetof(LitInstance, surface));
  attribute(13, 4, offsetof(LitInstance, textureTransform));
}

}  // namespace

// Builds all four variants up front and gives up at the first that fails. The instance buffer is
// made last, so a failed pass has none to delete.
std::unique_ptr<LitPass> LitPass::create(std::string* error) {
  std::unique_ptr<LitPass> pass(new LitPass());
  for (const bool lighting : {true, false}) {
    for (const bool textured : {true, false}) {
      const std::string header = std::string("#version 300 es\n#define LIGHTING ") +
                                 (lighting ? "1" : "0") + "\n#define TEXTURED " +
                                 (textured ? "1" : "0") + "\n";
      ShaderProgram& program = pass->programs_[lighting][textured];
      program =
          ShaderProgram::build(header + shaders::kLitVertex, header + shaders::kLitFragment, error);
      if (!program.valid()) return nullptr;
    }
  }
  glGenBuffers(1, &pass->instanceBuffer_);
  return pass;
}

LitPass::~LitPass() {
  if (instanceBuffer_ != 0) glDeleteBuffers(1, &instanceBuffer_);
}

// The inverse transpose keeps normals perpendicular to their surface under uneven scaling: a scale
// of (2, 1, 1) turns into (0.5, 1, 1). The model must be invertible, so no axis may be scaled to
// zero.
LitInstance LitPass::instance(const glm::mat4& model, const LitMaterial& material) {
  return {model,
          glm::mat3(glm::transpose(glm::inverse(model))),
          material.colour,
          material.emission,
          {material.specular, material.rim},
          {material.textureOffset, material.textureScale}};
}

// Call before any draw of the frame, and again to switch between lit and unlit. The light
// direction must not be zero, as it is normalized here.
void LitPass::begin(const LitFrame& frame) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(kFrontFace);
  glDisable(GL_BLEND);
  lighting_ = frame.lighting;
  // Uniforms belong to a program, and drawInstances picks one by texture, so both variants of the
  // chosen lighting need the frame's values.
  for (const bool textured : {true, false}) {
    ShaderProgram& program = programs_[lighting_][textured];
    program.use();
    program.set("uViewProjection", frame.viewProjection);
    program.set("uCameraPosition", frame.cameraPosition);
    program.set("uLightDirection", glm::normalize(frame.lightDirection));
    program.set("uLightColour", frame.lightColour);
    program.set("uAmbient", frame.ambient);
    program.set("uFogColour", frame.fogColour);
    program.set("uFogDensity", frame.fogDensity);
    program.set("uFogStart", frame.fogStart);
    if (textured) program.set("uMainTexture", 0);
  }
}

// Goes through the instanced path with a list of one; one_ is a member so that its storage is
// reused between calls.
void LitPass::draw(const GpuMesh& mesh, const glm::mat4& model, const LitMaterial& material) {
  one_.assign(1, instance(model, material));
  drawInstances(mesh, material.texture, one_);
}

void LitPass::drawInstances(const GpuMesh& mesh, const Texture* texture,
                            const std::vector<LitInstance>& instances) {
  if (!mesh.valid() || instances.empty()) return;
  programs_[lighting_][texture != nullptr].use();
  if (texture) texture->bind(0);
  mesh.bind();
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // Replaces the buffer's whole store on each call, so earlier draws keep the data they were
  // issued with.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(LitInstance)),
               instances.data(), GL_STREAM_DRAW);
  // Has to follow both binds above: the mesh's own vertex array is what gets pointed at the
  // instance buffer.
  pointAtInstances();
  mesh.drawInstances(static_cast<GLsizei>(instances.size()));
  glBindVertexArray(0);
}

}  // namespace vx::screen
