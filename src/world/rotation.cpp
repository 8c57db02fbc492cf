/*
 * Turns the object after the frame's updates, by speed times the frame's length, about one axis at
 * a time. The random draw in start shows only where yasxis is off, since that flag is tested
 * first.
 */
#include "world/rotation.h"

#include "platform/object.h"
#include "platform/world.h"

namespace game {

void Rotation::start() {
  if (object().name() != "Sphere") return;
  // A draw only ever adds a flag; one already set stays set.
  switch (world().random().range(0, 4)) {
    case 0:
      yasxis = true;
      break;
    case 1:
      xaxis = true;
      break;
    // Draws of 2 and 3 both land here, so forward comes up twice as often.
    default:
      zaxis = true;
      break;
  }
}

void Rotation::lateUpdate() {
  const float turn = speed * world().time().deltaTime;
  if (yasxis) {
    transform().rotateAbout(vx::kUp, turn);
  } else if (xaxis) {
    transform().rotateAbout(-vx::kRight, turn);
  } else if (zaxis) {
    transform().rotateAbout(vx::kForward, turn);
  }
}

void Rotation::describe(vx::TypeBuilder<Rotation>& t) {
  t.name("Rotation")
      .field("speed", &Rotation::speed)
      .field("yasxis", &Rotation::yasxis)
      .field("xaxis", &Rotation::xaxis)
      .field("zaxis", &Rotation::zaxis);
}

}  // namespace game
