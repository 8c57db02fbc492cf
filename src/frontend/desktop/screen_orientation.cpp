/*
 * Turns a framebuffer size into the world's input orientation and screen size.
 */
#include "frontend/desktop/screen_orientation.h"

#include "platform/world.h"

namespace vx::desktop {

vx::Orientation orientationOf(glm::ivec2 framebuffer) {
  // The comparison is strict, so a square 800x800 counts as LandscapeLeft.
  return framebuffer.y > framebuffer.x ? vx::Orientation::Portrait : vx::Orientation::LandscapeLeft;
}

void applyScreenSize(vx::World& world, glm::ivec2 framebuffer) {
  world.input().orientation = orientationOf(framebuffer);
  world.resizeScreen(framebuffer.x, framebuffer.y);
}

}  // namespace vx::desktop
