/*
 * Remembers the widget's offset at start, then sets it each frame to that rest position plus a
 * sine swing. Working from the rest position keeps rounding errors from adding up.
 */
#include "content/bobbing_pointer.h"

#include <cmath>
#include <numbers>

#include "platform/object.h"
#include "platform/widgets.h"
#include "platform/world.h"

namespace game {

void BobbingPointer::start() {
  if (const auto* rect = object().get<vx::UiRect>()) rest_ = rect->offset;
}

void BobbingPointer::update() {
  auto* rect = object().get<vx::UiRect>();
  if (!rect) return;
  // Unscaled time: the pointers matter most while the lesson slows the game down.
  const double phase = world().time().unscaledTime * cyclesPerSecond * 2 * std::numbers::pi;
  // With the default direction and distance, a sine of 1 puts the widget 18 pixels below rest.
  const auto swing = static_cast<float>(std::sin(phase)) * distance;
  rect->offset = {rest_.x + direction.x * swing, rest_.y + direction.y * swing};
}

void BobbingPointer::describe(vx::TypeBuilder<BobbingPointer>& t) {
  t.name("BobbingPointer")
      .field("direction", &BobbingPointer::direction)
      .field("distance", &BobbingPointer::distance)
      .field("cyclesPerSecond", &BobbingPointer::cyclesPerSecond);
}

}  // namespace game
