// Triangle meshes: the CPU-side data the generators build and the GPU copy the renderer draws.
#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace vx::screen {

// Indexed triangles. Every vertex has a position, a unit normal and a texture coordinate; faces
// are wound so that (b - a) x (c - a) points out of the surface.
struct MeshData {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec2> uvs;
  std::vector<std::uint32_t> indices;

  struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
  };

  std::size_t vertexCount() const { return positions.size(); }
  std::size_t triangleCount() const { return indices.size() / 3; }
  std::uint32_t addVertex(glm::vec3 position, glm::vec3 normal, glm::vec2 uv);
  void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  // A triangle with its own three vertices, all carrying the face normal (for faceted shapes).
  void addFlatTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c);
  // Appends another mesh, moved by `offset`.
  void append(const MeshData& other, glm::vec3 offset = glm::vec3(0.0f));
  Bounds bounds() const;
};

// A mesh in GPU buffers: interleaved position (location 0), normal (1) and uv (2). Move-only.
class GpuMesh {
 public:
  GpuMesh() = default;
  explicit GpuMesh(const MeshData& data);
  ~GpuMesh();
  GpuMesh(GpuMesh&& other) noexcept;
  GpuMesh& operator=(GpuMesh&& other) noexcept;
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;

  bool valid() const { return vao_ != 0; }
  GLsizei indexCount() const { return indexCount_; }
  // Binds the vertex array and draws every triangle with the program currently in use.
  void draw() const;
  // Binds the vertex array, leaving it bound so that the caller can point the attributes past
  // the mesh's own (from location 3) at instance data, then draw those instances.
  void bind() const { glBindVertexArray(vao_); }
  void drawInstances(GLsizei count) const;

 private:
  void release();

  GLuint vao_ = 0;
  GLuint vbo_ = 0;
  GLuint ebo_ = 0;
  GLsizei indexCount_ = 0;
};

}  // namespace vx::screen
