#include "platform/drawn_bounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/object.h"
#include "platform/render_attributes.h"

namespace vx {
namespace {

// The renderer's shapes, each about a unit across: the farthest of their corners from the centre.
constexpr std::array<std::pair<std::string_view, float>, 14> kReach{{
    {"sphere", 0.5f},
    {"icosphere", 0.5f},
    {"box", 0.867f},
    {"capsule", 1.0f},
    {"cylinder", 1.119f},
    {"cone", 0.708f},
    {"torus", 0.5f},
    {"ring", 0.501f},
    {"quad", 0.708f},
    {"ship", 1.249f},
    {"asteroid", 0.591f},
    {"star", 0.503f},
    {"jelly", 0.744f},
    {"droid", 0.521f},
}};

float largest(Vec3 v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

// The reach of what this object itself draws, in world units, or 0.
float ownReach(const Object& object) {
  float reach = 0;
  if (const auto* mesh = object.get<MeshRenderer>(); mesh && mesh->enabled()) {
    reach = meshReach(mesh->mesh) * largest(object.transform().lossyScale());
  }
  if (const auto* sprite = object.get<SpriteRenderer>(); sprite && sprite->enabled()) {
    const float half = 0.5f * glm::length(sprite->size);
    reach = std::max(reach, half * largest(object.transform().lossyScale()));
  }
  return reach;
}

void gather(const Object& object, Vec3 centre, std::optional<Ball>& bounds) {
  if (const float reach = ownReach(object); reach > 0) {
    const float out = glm::length(object.transform().position() - centre) + reach;
    if (!bounds) bounds = Ball{centre, out};
    bounds->radius = std::max(bounds->radius, out);
  }
  for (const Object* child : object.children()) {
    if (child->activeInHierarchy()) gather(*child, centre, bounds);
  }
}

}  // namespace

float meshReach(std::string_view mesh) {
  for (const auto& [name, reach] : kReach) {
    if (name == mesh) return reach;
  }
  return 0.867f;  // the renderer draws an unknown shape as a cube
}

std::optional<Ball> drawnBounds(const Object& object) {
  std::optional<Ball> bounds;
  if (object.activeInHierarchy()) gather(object, object.transform().position(), bounds);
  return bounds;
}

}  // namespace vx
