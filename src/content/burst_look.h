// Gives an explosion template its look: a burst of sparks `size` units across in `colour` (what
// burst lends its own colour where there was something).
#pragma once

#include "platform/math.h"

namespace vx {
class Object;
}

namespace game {

void burstLook(vx::Object& blast, vx::Color colour, float size, int sparks, float seconds = 1);

}  // namespace game
