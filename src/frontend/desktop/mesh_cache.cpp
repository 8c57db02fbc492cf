#include "frontend/desktop/mesh_cache.h"

#include "frontend/desktop/mesh_library.h"

namespace vx::desktop {

const GpuMesh& MeshCache::get(std::string_view name) {
  auto found = meshes_.find(name);
  if (found != meshes_.end()) return found->second;
  // "cube" is the engine's default mesh name.
  std::optional<MeshData> data = buildMesh(name == "cube" ? "box" : name);
  if (!data) {
    if (log_) log_("no mesh named \"" + std::string(name) + "\"; drawing a box");
    data = buildMesh("box");
  }
  return meshes_.emplace(std::string(name), GpuMesh(*data)).first->second;
}

}  // namespace vx::desktop
