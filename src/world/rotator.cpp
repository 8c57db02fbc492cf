/*
 * Turns the object each frame by speed times the frame's length, so the rate holds at any frame
 * rate.
 */
#include "world/rotator.h"

#include "platform/object.h"
#include "platform/world.h"

namespace game {

void Rotator::lateUpdate() {
  transform().rotateAbout(vx::kForward, static_cast<float>(speed) * world().time().deltaTime);
}

void Rotator::describe(vx::TypeBuilder<Rotator>& t) {
  t.name("Rotator").field("speed", &Rotator::speed);
}

}  // namespace game
