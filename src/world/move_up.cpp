/*
 * Two endless routines act on one sprite renderer, one flipping it and the other stepping through
 * a colour table. They share the period but not their progress, so seven colours take 210 seconds
 * while a flip and its undoing take 60.
 */
#include "world/move_up.h"

#include <array>

#include "platform/object.h"
#include "platform/world.h"

namespace game {

namespace {
const std::array<vx::Color, 7> kCycle{{
    {1, 1, 1, 1},
    {0.5f, 0.5f, 0.5f, 1},
    {0, 0, 0, 1},
    {0, 1, 1, 1},
    {1, 0, 0, 1},
    {1, 235.0f / 255, 4.0f / 255, 1},
    {0, 1, 0, 1},
}};
}  // namespace

void moveUp::start() {
  // Set before the routines start, because both read it for every wait.
  timer = 30;
  rend = object().get<vx::SpriteRenderer>();
  startRoutine("Flip");
  startRoutine("ColorChange");
}

vx::Routine moveUp::Flip() {
  while (true) {
    co_await vx::WaitSeconds{static_cast<double>(timer)};
    if (rend) rend->flipY = true;
    co_await vx::WaitSeconds{static_cast<double>(timer)};
    if (rend) rend->flipY = false;
  }
}

vx::Routine moveUp::ColorChange() {
  // This extra wait leaves the sprite's own colour for the first period and brings the first
  // change in line with the first flip.
  co_await vx::WaitSeconds{static_cast<double>(timer)};
  while (true) {
    for (const vx::Color& colour : kCycle) {
      if (rend) rend->color = colour;
      co_await vx::WaitSeconds{static_cast<double>(timer)};
    }
  }
}

void moveUp::describe(vx::TypeBuilder<moveUp>& t) {
  t.name("moveUp").op("Flip", &moveUp::Flip).op("ColorChange", &moveUp::ColorChange);
}

}  // namespace game
