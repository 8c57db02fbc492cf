#include "frontend/desktop/mesh_cache.h"

#include "frontend/desktop/mesh_library.h"

namespace vx::desktop {

const GpuMesh& MeshCache::get(std::string_view name, MeshDetail detail) {
  auto key = std::make_pair(std::string(name), detail);
  auto found = meshes_.find(key);
  if (found != meshes_.end()) return found->second;
  // "cube" is the engine's default mesh name.
  std::optional<MeshData> data = buildMesh(name == "cube" ? "box" : name, detail);
  if (!data) {
    // Once per name, not once per detail: Full sorts first, so any cached detail of the name
    // is found from there.
    const auto seen = meshes_.lower_bound(std::make_pair(std::string(name), MeshDetail::Full));
    if (log_ && (seen == meshes_.end() || seen->first.first != name))
      log_("no mesh named \"" + std::string(name) + "\"; drawing a box");
    data = buildMesh("box");
  }
  return meshes_.emplace(std::move(key), GpuMesh(*data)).first->second;
}

}  // namespace vx::desktop
