// The trailing follower.
#include "presentation/pechay_jao.h"

#include "platform/object.h"
#include "platform/world.h"

namespace game {

// Searches by tag on each frame until the ship is found, and starts moving on the frame after
// that.
void pechayJao::lateUpdate() {
  if (!Player) {
    Player = world().findWithTag("Player");
    return;
  }
  const vx::Vec3 goal = Player->transform().position() + vx::Vec3{0, 0, kAhead};
  // The step stops at the goal instead of overshooting: 12 units are covered as 5, 5 and 2.
  transform().setPosition(vx::moveTowards(transform().position(), goal, kMaxStep));
}

void pechayJao::describe(vx::TypeBuilder<pechayJao>& t) {
  t.name("pechayJao").field("Player", &pechayJao::Player);
}

}  // namespace game
