/*
 * Leaves a burst where the object stood when it is destroyed, provided it was still more than 30
 * along world z.
 */
#include "world/planet_destruction.h"

#include "platform/object.h"
#include "platform/world.h"

namespace game {

namespace {
constexpr float kStillAhead = 30;  // nearer than this it has passed the ship
}

void PlanetDestruction::onApplicationQuit() { isQuitting = true; }

void PlanetDestruction::onDestroy() {
  // Quitting also destroys objects, so the flag set by onApplicationQuit keeps new bursts from
  // being created during shutdown.
  if (isQuitting || !Blast) return;
  if (transform().position().z > kStillAhead) {
    world().instantiate(*Blast, transform().position(), transform().rotation());
  }
}

void PlanetDestruction::describe(vx::TypeBuilder<PlanetDestruction>& t) {
  t.name("PlanetDestruction").field("Blast", &PlanetDestruction::Blast);
}

}  // namespace game
