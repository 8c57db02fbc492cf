/*
 * Removes what enters and bursts at its place; a boss stays but still gets the burst.
 */
#include "world/destroyer.h"

#include "platform/collider.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

void Destroyer::onTriggerEnter(vx::Collider& other) {
  vx::Object& entered = other.object();
  if (!entered.compareTag("Boss")) world().destroy(entered);
  if (Blast) {
    // The transform is read after the destroy request, which relies on removal being deferred.
    world().instantiate(*Blast, entered.transform().position(), entered.transform().rotation());
  }
}

void Destroyer::describe(vx::TypeBuilder<Destroyer>& t) {
  t.name("Destroyer").field("Blast", &Destroyer::Blast);
}

}  // namespace game
