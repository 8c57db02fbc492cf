/*
 * Books its own removal at start, then moves by speed times frame time; the default 600 over 3
 * seconds gives a reach of about 1800 units.
 */
#include "core/laser_shot.h"

#include "platform/math.h"
#include "platform/object.h"
#include "platform/transform.h"
#include "platform/world.h"

namespace game {

void LaserShot::start() { world().destroy(object(), lifetime); }

void LaserShot::update() {
  transform().translate(vx::kForward * (speed * world().time().deltaTime), vx::Space::Self);
}

void LaserShot::describe(vx::TypeBuilder<LaserShot>& t) {
  t.name("LaserShot").field("speed", &LaserShot::speed).field("lifetime", &LaserShot::lifetime);
}

}  // namespace game
