// Drawing meshes with the lit shader: the frame's camera, light and fog once, then one instanced
// call per mesh and texture, each object's transform and material as its instance's data.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "frontend/screen/gl/mesh.h"
#include "frontend/screen/gl/shader.h"
#include "frontend/screen/gl/texture.h"

namespace vx::screen {

struct LitFrame {
  glm::mat4 viewProjection{1.0f};
  glm::vec3 cameraPosition{0.0f};
  glm::vec3 lightDirection{0.3f, -0.8f, 0.5f};  // the way the light travels
  glm::vec3 lightColour{1.0f};
  glm::vec3 ambient{0.2f};
  glm::vec3 fogColour{0.0f};
  float fogDensity = 0.0f;  // per world unit beyond fogStart
  float fogStart = 0.0f;
  // Off for unlit and glowing materials: colour times ambient plus emission, no light, no normals.
  bool lighting = true;
};

struct LitMaterial {
  glm::vec4 colour{1.0f};
  glm::vec3 emission{0.0f};
  float specular = 0.3f;
  float rim = 0.15f;
  const Texture* texture = nullptr;
  glm::vec2 textureOffset{0.0f};
  glm::vec2 textureScale{1.0f};
};

// One object as the shader reads it: the vertex attributes from location 3 on, once an instance.
struct LitInstance {
  glm::mat4 model{1.0f};
  glm::mat3 normalMatrix{1.0f};
  glm::vec4 colour{1.0f};
  glm::vec3 emission{0.0f};
  glm::vec2 surface{0.0f};           // specular, rim
  glm::vec4 textureTransform{0.0f};  // offset, scale
};

class LitPass {
 public:
  static std::unique_ptr<LitPass> create(std::string* error);
  ~LitPass();
  LitPass(const LitPass&) = delete;
  LitPass& operator=(const LitPass&) = delete;

  // The material's texture is drawn by drawInstances, which takes it once for all of them.
  static LitInstance instance(const glm::mat4& model, const LitMaterial& material);

  // Turns on depth testing and back-face culling and sets the frame's uniforms.
  void begin(const LitFrame& frame);
  void draw(const GpuMesh& mesh, const glm::mat4& model, const LitMaterial& material);
  // Every instance in one call; `texture` may be nullptr.
  void drawInstances(const GpuMesh& mesh, const Texture* texture,
                     const std::vector<LitInstance>& instances);

 private:
  LitPass() = default;
  // By lighting, then by texture. Untextured materials, most of them, draw with a program that
  // declares no sampler: it makes no lookup, and which texture happens to be bound cannot give a
  // software renderer another variant of it to compile mid-game.
  ShaderProgram programs_[2][2];
  bool lighting_ = true;  // what begin() chose
  GLuint instanceBuffer_ = 0;
  std::vector<LitInstance> one_;
};

}  // namespace vx::screen
