#include "frontend/screen/mesh_cache.h"

#include "frontend/screen/mesh_library.h"

namespace vx::screen {

const GpuMesh& MeshCache::get(std::string_view name, MeshDetail detail) {
  auto found = meshes_.find(name);
  const bool known = found != meshes_.end();
  if (!known) found = meshes_.emplace(std::string(name), Details{}).first;
  std::optional<GpuMesh>& mesh = found->second[static_cast<std::size_t>(detail)];
  if (mesh) return *mesh;
  // "cube" is the engine's default mesh name.
  std::optional<MeshData> data = buildMesh(name == "cube" ? "box" : name, detail);
  if (!data) {
    // Once per name, not once per detail.
    if (log_ && !known) log_("no mesh named \"" + std::string(name) + "\"; drawing a box");
    data = buildMesh("box");
  }
  return mesh.emplace(*data);
}

}  // namespace vx::screen
