/*
 * Destroys whatever enters the trigger with one of four tags, first placing a copy of Blast at its
 * position if a template is set; other objects are ignored.
 */
#include "content/shield_guard.h"

#include "platform/collider.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

void ShieldGuard::onTriggerEnter(vx::Collider& other) {
  vx::Object& threat = other.object();
  if (!threat.compareTag("Enemy") && !threat.compareTag("Planets") &&
      !threat.compareTag("Droids") && !threat.compareTag("RocketEnemy")) {
    return;
  }
  if (Blast) {
    world().instantiate(*Blast, threat.transform().position(), vx::identityRotation());
  }
  world().destroy(threat);
}

void ShieldGuard::describe(vx::TypeBuilder<ShieldGuard>& t) {
  t.name("ShieldGuard").field("Blast", &ShieldGuard::Blast);
}

}  // namespace game
