/*
 * Turns a list of particles into quads that face the eye and adds them onto the scene in a single
 * indexed call. Creation builds the program and a vertex array that remembers the attribute layout
 * and the index buffer. Drawing then lays out four corners per particle on the CPU, extends the
 * index buffer if it covers too few quads, and uploads the corners afresh. The corner order in the
 * layout and the index pattern depend on each other, so they must change together.
 */
#include "frontend/screen/gl/particle_batch.h"

#include <cstddef>
#include <cstdint>

#include "frontend/screen/gl/camera.h"
#include "frontend/screen/gl/vertex_attributes.h"
#include "frontend/screen/shaders/particle_shader.h"

namespace vx::screen {
namespace {

// Shorter than this, a streak is drawn as a round glow.
constexpr float kRoundBelow = 1e-3f;

}  // namespace

std::unique_ptr<ParticleBatch> ParticleBatch::create(std::string* error) {
  std::unique_ptr<ParticleBatch> batch(new ParticleBatch());
  batch->program_ =
      ShaderProgram::build(shaders::kParticleVertex, shaders::kParticleFragment, error);
  // Returning here destroys the batch while its GL names are still 0, which is why the destructor
  // tests them.
  if (!batch->program_.valid()) return nullptr;
  glGenVertexArrays(1, &batch->vao_);
  glGenBuffers(1, &batch->vertexBuffer_);
  glGenBuffers(1, &batch->indexBuffer_);
  glBindVertexArray(batch->vao_);
  glBindBuffer(GL_ARRAY_BUFFER, batch->vertexBuffer_);
  // The vertex array records this binding, so drawing needs no index buffer bind of its own.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, batch->indexBuffer_);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                        attributeOffset(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, attributeOffset(offsetof(Vertex, shape)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, stride,
                        attributeOffset(offsetof(Vertex, colour)));
  glBindVertexArray(0);
  return batch;
}

ParticleBatch::~ParticleBatch() {
  if (indexBuffer_ != 0) glDeleteBuffers(1, &indexBuffer_);
  if (vertexBuffer_ != 0) glDeleteBuffers(1, &vertexBuffer_);
  if (vao_ != 0) glDeleteVertexArrays(1, &vao_);
}

void ParticleBatch::layOut(const std::vector<Particle>& particles, const glm::mat4& view,
                           glm::vec3 eye) {
  const glm::vec3 right = cameraRight(view);
  const glm::vec3 up = cameraUp(view);
  vertices_.clear();
  for (const Particle& p : particles) {
    const glm::vec3 axis = p.head - p.tail;
    const float length = glm::length(axis);
    const float r = p.radius;
    // Taking the round case first also keeps the division by length below away from zero.
    if (length < kRoundBelow) {
      const glm::vec3 back = glm::normalize(p.head - eye) * (0.5f * r);
      const glm::vec3 c = p.head + back;
      vertices_.push_back({c - right * r - up * r, {-1.0f, -1.0f}, p.colour});
      vertices_.push_back({c + right * r - up * r, {1.0f, -1.0f}, p.colour});
      vertices_.push_back({c - right * r + up * r, {-1.0f, 1.0f}, p.colour});
      vertices_.push_back({c + right * r + up * r, {1.0f, 1.0f}, p.colour});
      continue;
    }
    const glm::vec3 along = axis / length;
    // The cross product is perpendicular to both the streak and the direction to the eye, so the
    // quad turns about its own axis to show its width. Seen end on, that product shrinks to
    // nothing and the camera's right stands in.
    glm::vec3 side = glm::cross(along, eye - 0.5f * (p.head + p.tail));
    const float sideLength = glm::length(side);
    side = sideLength > 1e-6f ? side / sideLength * r : right * r;
    // Both ends reach out by the radius: a streak 4 long with radius 1 becomes a quad 6 long and 2
    // wide.
    const glm::vec3 tail = p.tail - along * r;
    const glm::vec3 head = p.head + along * r;
    vertices_.push_back({tail - side, {-1.0f, -1.0f}, p.colour});
    vertices_.push_back({tail + side, {1.0f, -1.0f}, p.colour});
    vertices_.push_back({head - side, {-1.0f, 1.0f}, p.colour});
    vertices_.push_back({head + side, {1.0f, 1.0f}, p.colour});
  }
}

// Needs vao_ bound, because the element buffer target belongs to the bound vertex array. Capacity
// doubles from 256, so a first call for 600 quads allocates 1024, and the whole pattern is written
// again.
void ParticleBatch::growIndices(std::size_t quads) {
  if (quads <= indexedQuads_) return;
  std::size_t capacity = indexedQuads_ == 0 ? 256 : indexedQuads_;
  while (capacity < quads) capacity *= 2;
  std::vector<std::uint32_t> indices;
  indices.reserve(capacity * 6);
  for (std::uint32_t q = 0; q < capacity; ++q) {
    const std::uint32_t v = q * 4;
    // Two triangles share the edge between the middle corners: quad 1 gives 4, 5, 6 and 6, 5, 7.
    for (std::uint32_t i : {v, v + 1, v + 2, v + 2, v + 1, v + 3}) indices.push_back(i);
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4), indices.data(),
               GL_STATIC_DRAW);
  indexedQuads_ = capacity;
}

int ParticleBatch::draw(const std::vector<Particle>& particles, const glm::mat4& view,
                        const glm::mat4& viewProjection, glm::vec3 eye) {
  if (particles.empty()) return 0;
  layOut(particles, view, eye);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Plain addition gives the same sum in any order, so the particles need no sorting by depth.
  glBlendFunc(GL_ONE, GL_ONE);
  program_.use();
  program_.set("uViewProjection", viewProjection);
  glBindVertexArray(vao_);
  growIndices(particles.size());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
               vertices_.data(), GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(particles.size() * 6), GL_UNSIGNED_INT,
                 nullptr);
  glBindVertexArray(0);
  // Depth writes come back on because a later depth clear obeys this mask too. Blending stays on
  // and culling off.
  glDepthMask(GL_TRUE);
  return 1;
}

}  // namespace vx::screen
