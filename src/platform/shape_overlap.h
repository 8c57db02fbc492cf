// The exact overlap test between two colliders' world shapes (spheres, oriented boxes, capsules),
// used by the contact system after its bounds check. Shapes that just touch count as overlapping.
#pragma once

#include "platform/collider.h"

namespace vx {

bool overlaps(const Collider::WorldShape& a, const Collider::WorldShape& b);

}  // namespace vx
