// The desktop has no device to turn: the window's shape stands in for how a phone is held, so a
// window taller than wide is upright and any other is on its side.
#pragma once

#include <glm/glm.hpp>

#include "platform/input.h"

namespace vx {
class World;
}

namespace vx::desktop {

vx::Orientation orientationOf(glm::ivec2 framebuffer);
// Tells the game the screen's new size and the orientation that goes with it, the orientation
// first, so whoever hears of the resize reads the new one.
void applyScreenSize(vx::World& world, glm::ivec2 framebuffer);

}  // namespace vx::desktop
