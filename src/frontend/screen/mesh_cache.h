// The GPU copies of the named meshes, built the first time a renderer asks for one. A name the
// library does not have draws as a box (logged once), so a typo shows instead of vanishing.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "frontend/screen/gl/mesh.h"
#include "frontend/screen/mesh_library.h"

namespace vx::screen {

class MeshCache {
 public:
  using LogFn = std::function<void(std::string_view)>;
  explicit MeshCache(LogFn log) : log_(std::move(log)) {}

  const GpuMesh& get(std::string_view name, MeshDetail detail = MeshDetail::Full);

 private:
  LogFn log_;
  // Each name's meshes by detail, built as they are first asked for.
  using Details = std::array<std::optional<GpuMesh>, 3>;
  std::map<std::string, Details, std::less<>> meshes_;
};

}  // namespace vx::screen
