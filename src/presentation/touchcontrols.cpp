// Whole-screen touch steering.
#include "presentation/touchcontrols.h"

#include "platform/input.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

// Where a finger touches does not matter, only how many there are. The flags' names are the
// reverse of where they send the ship: "isLeft" slides it toward its right.
void Touchcontrols::lateUpdate() {
  if (!Player) Player = world().findWithTag("Player");
  if (!Player) return;
  const auto& touches = world().input().touches;
  if (isLeft && !touches.empty()) {
    for (const vx::Touch& touch : touches) {
      if (touch.phase == vx::TouchPhase::Began) world().log().debug("Left");
      Player->transform().translate(vx::kRight * kStep);
    }
  }
  if (IsRight && !touches.empty()) {
    for (std::size_t n = 0; n < touches.size(); ++n) {
      Player->transform().translate(vx::kRight * -kStep);
      world().log().debug("Right");
    }
  }
}

void Touchcontrols::describe(vx::TypeBuilder<Touchcontrols>& t) {
  t.name("Touchcontrols")
      .field("isLeft", &Touchcontrols::isLeft)
      .field("IsRight", &Touchcontrols::IsRight)
      .field("Player", &Touchcontrols::Player);
}

}  // namespace game
