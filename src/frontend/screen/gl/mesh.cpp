// Building MeshData and uploading it into vertex and index buffers.
#include "frontend/screen/gl/mesh.h"

#include <cstddef>
#include <utility>

#include "frontend/screen/gl/vertex_attributes.h"

namespace vx::screen {

// Pushing to all three arrays keeps them parallel, so one index addresses a vertex in each. The
// index returned is the one addTriangle expects; the first vertex gets 0.
std::uint32_t MeshData::addVertex(glm::vec3 position, glm::vec3 normal, glm::vec2 uv) {
  positions.push_back(position);
  normals.push_back(normal);
  uvs.push_back(uv);
  return static_cast<std::uint32_t>(positions.size() - 1);
}

// The corner order decides which side is the front: (b - a) x (c - a) must point outward, or
// back-face culling hides the triangle. The indices are not checked against the vertex count.
void MeshData::addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  indices.push_back(a);
  indices.push_back(b);
  indices.push_back(c);
}

// Gives the triangle three vertices of its own, so neighbours share no normals and the edges stay
// hard. For a = (0, 0, 0), b = (1, 0, 0), c = (0, 1, 0) the normal is (0, 0, 1).
void MeshData::addFlatTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
  const glm::vec3 cross = glm::cross(b - a, c - a);
  const float length = glm::length(cross);
  // Degenerate slivers still need some unit normal so lighting stays finite.
  const glm::vec3 normal = length > 1e-12f ? cross / length : glm::vec3(0.0f, 1.0f, 0.0f);
  const std::uint32_t ia = addVertex(a, normal, glm::vec2(0.0f, 0.0f));
  const std::uint32_t ib = addVertex(b, normal, glm::vec2(1.0f, 0.0f));
  const std::uint32_t ic = addVertex(c, normal, glm::vec2(0.5f, 1.0f));
  addTriangle(ia, ib, ic);
}

// `base` must be taken before any position is added. With 4 vertices already here, index 2 of
// `other` becomes 6. The offset moves positions only, as a shift leaves normals unchanged. `other`
// must be a different mesh, because the loops read it while this one grows.
void MeshData::append(const MeshData& other, glm::vec3 offset) {
  const auto base = static_cast<std::uint32_t>(positions.size());
  for (const glm::vec3& p : other.positions) positions.push_back(p + offset);
  normals.insert(normals.end(), other.normals.begin(), other.normals.end());
  uvs.insert(uvs.end(), other.uvs.begin(), other.uvs.end());
  for (std::uint32_t index : other.indices) indices.push_back(base + index);
}

MeshData::Bounds MeshData::bounds() const {
  Bounds result;
  if (positions.empty()) return result;
  // Starting from a real vertex rather than zero keeps the origin out of the box when the mesh
  // lies away from it.
  result.min = result.max = positions.front();
  for (const glm::vec3& p : positions) {
    result.min = glm::min(result.min, p);
    result.max = glm::max(result.max, p);
  }
  return result;
}

namespace {

// One interleaved vertex of 8 floats, 32 bytes: normals start at byte 12, texture coordinates at
// byte 24.
struct Vertex {
  float position[3];
  float normal[3];
  float uv[2];
};

}  // namespace

// The positions set the vertex count; missing normals point up and missing texture coordinates are
// zero. Needs a current GL context.
GpuMesh::GpuMesh(const MeshData& data) {
  std::vector<Vertex> vertices(data.positions.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const glm::vec3& p = data.positions[i];
    const glm::vec3 n = i < data.normals.size() ? data.normals[i] : glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::vec2 uv = i < data.uvs.size() ? data.uvs[i] : glm::vec2(0.0f);
    vertices[i] = Vertex{{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y}};
  }

  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ebo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
               vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                        attributeOffset(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                        attributeOffset(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, attributeOffset(offsetof(Vertex, uv)));
  // Unbound while the element buffer is still attached, since the vertex array remembers that
  // binding for later draws.
  glBindVertexArray(0);
  indexCount_ = static_cast<GLsizei>(data.indices.size());
}

GpuMesh::~GpuMesh() { release(); }

// Zeroes the source's names so that its destructor does not delete the buffers now owned here.
GpuMesh::GpuMesh(GpuMesh&& other) noexcept
    : vao_(std::exchange(other.vao_, 0u)),
      vbo_(std::exchange(other.vbo_, 0u)),
      ebo_(std::exchange(other.ebo_, 0u)),
      indexCount_(std::exchange(other.indexCount_, 0)) {}

GpuMesh& GpuMesh::operator=(GpuMesh&& other) noexcept {
  // Without this check, assigning a mesh to itself would release its buffers and keep nothing.
  if (this != &other) {
    release();
    vao_ = std::exchange(other.vao_, 0u);
    vbo_ = std::exchange(other.vbo_, 0u);
    ebo_ = std::exchange(other.ebo_, 0u);
    indexCount_ = std::exchange(other.indexCount_, 0);
  }
  return *this;
}

void GpuMesh::draw() const {
  if (vao_ == 0) return;
  glBindVertexArray(vao_);
  glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
}

// Unlike draw(), this binds nothing: the caller binds the mesh first, so that it can attach
// instance attributes in between.
void GpuMesh::drawInstances(GLsizei count) const {
  if (vao_ == 0 || count <= 0) return;
  glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, count);
}

void GpuMesh::release() {
  if (vao_ != 0) glDeleteVertexArrays(1, &vao_);
  if (vbo_ != 0) glDeleteBuffers(1, &vbo_);
  if (ebo_ != 0) glDeleteBuffers(1, &ebo_);
  // Clearing the names makes a second release harmless and turns both draw methods into no-ops.
  vao_ = vbo_ = ebo_ = 0;
  indexCount_ = 0;
}

}  // namespace vx::screen
