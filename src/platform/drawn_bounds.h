// Where an object is drawn, without drawing it: a ball around its meshes and sprites and those of
// everything under it. The renderer's named shapes reach as far as the table in the source says;
// the renderer's tests hold its meshes to that table.
#pragma once

#include <optional>
#include <string_view>

#include "platform/math.h"

namespace vx {

class Object;

// How far the named shape reaches from its centre at a scale of one (a ball around it).
float meshReach(std::string_view mesh);

struct Ball {
  Vec3 centre{0, 0, 0};
  float radius = 0;
};
// A ball about the object's position holding everything drawn of it and of what is active under
// it; nothing when none of it is drawn.
std::optional<Ball> drawnBounds(const Object& object);

}  // namespace vx
