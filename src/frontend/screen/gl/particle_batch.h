// Draws any number of soft particles (round glows and streaks) in one call: the quads are laid
// out on the CPU, facing the eye, into one stream buffer. A software renderer runs its vertex
// pipeline once per instance, so this is cheaper there than instancing tiny sparks.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "frontend/screen/burst_particles.h"
#include "frontend/screen/gl/shader.h"

namespace vx::screen {

class ParticleBatch {
 public:
  static std::unique_ptr<ParticleBatch> create(std::string* error);
  ~ParticleBatch();
  ParticleBatch(const ParticleBatch&) = delete;
  ParticleBatch& operator=(const ParticleBatch&) = delete;

  // Added onto the scene, depth-tested but not written. A round glow is set back from its centre
  // by half its radius, so whatever it surrounds (the ship at its own hit) shows in front of it.
  // Returns the draw calls made.
  int draw(const std::vector<Particle>& particles, const glm::mat4& view,
           const glm::mat4& viewProjection, glm::vec3 eye);

 private:
  struct Vertex {
    glm::vec3 position;
    glm::vec2 shape;
    glm::vec3 colour;
  };
  ParticleBatch() = default;
  void layOut(const std::vector<Particle>& particles, const glm::mat4& view, glm::vec3 eye);
  void growIndices(std::size_t quads);

  ShaderProgram program_;
  GLuint vao_ = 0;
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
  std::size_t indexedQuads_ = 0;
  std::vector<Vertex> vertices_;
};

}  // namespace vx::screen
