// The watcher that faces the ship.
#include "presentation/dekho.h"

#include "platform/object.h"
#include "platform/world.h"

namespace game {

void dekho::lateUpdate() {
  if (Player) {
    transform().lookAt(Player->transform().position());
  } else {
    Player = world().findWithTag("Player");
  }
}

void dekho::describe(vx::TypeBuilder<dekho>& t) { t.name("dekho").field("Player", &dekho::Player); }

}  // namespace game
