// The backdrop sprite's two colour routines.
#include "presentation/background_color_change.h"

#include <array>

#include "platform/object.h"
#include "platform/world.h"

namespace game {

namespace {
// Seconds each routine waits between writes. Both write the same sprite, so a colour from one
// lasts only until the other writes.
constexpr double kHold = 10;
// Written as the artists wrote them: channels far above 1 burn out to a saturated glow.
const std::array<vx::Color, 10> kCycle{{
    {1, 1, 1, 3},
    {200, 255, 0, 3},
    {3, 255, 0, 3},
    {3, 28, 0, 3},
    {3, 0, 0, 3},
    {0, 25, 255, 3},
    {10, 25, 3, 3},
    {1, 0, 0, 3},
    {0, 1, 0, 3},
    {0, 0, 1, 3},
}};
}  // namespace

// The sprite is taken before the routines start, so their first write can reach it. The names
// passed here match those registered in describe and must stay in step with them.
void BackgroundColorChange::start() {
  mySprite = object().get<vx::SpriteRenderer>();
  startRoutine("changeColor");
  startRoutine("RandomchangeColor");
}

// Ten colours of 10 seconds make a pass of 100 seconds, after which the cycle starts again at its
// first entry.
vx::Routine BackgroundColorChange::changeColor() {
  while (true) {
    for (const vx::Color& colour : kCycle) {
      if (mySprite) mySprite->color = colour;
      co_await vx::WaitSeconds{kHold};
    }
  }
}

vx::Routine BackgroundColorChange::RandomchangeColor() {
  while (true) {
    // Without a sprite no random colour is drawn, yet the loop keeps waiting.
    if (mySprite) mySprite->color = vx::randomColorHsv(world().random(), 0.5f, 1, 0.5f, 1, 0.5f, 1);
    co_await vx::WaitSeconds{kHold};
  }
}

void BackgroundColorChange::describe(vx::TypeBuilder<BackgroundColorChange>& t) {
  t.name("BackgroundColorChange")
      .field("mySprite", &BackgroundColorChange::mySprite)
      .field("Bluriness", &BackgroundColorChange::Bluriness)
      .op("changeColor", &BackgroundColorChange::changeColor)
      .op("RandomchangeColor", &BackgroundColorChange::RandomchangeColor);
}

}  // namespace game
