/*
 * Each frame moves the shot down the track, bends it toward the ship while far enough ahead, and
 * removes it once well behind. With no ship found it flies straight.
 */
#include "world/chasing_shot.h"

#include <algorithm>

#include "core/player.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

namespace {
constexpr float kGoneBehind = -200;
}  // namespace

Player* ChasingShot::ship() {
  if (!ship_) ship_ = world().findObjectOfType<Player>();
  return ship_.get();
}

void ChasingShot::lateUpdate() {
  const Player* ship = this->ship();
  if (ship && ship->dead) return;
  const float dt = world().time().deltaTime;
  vx::Vec3 at = transform().position();
  at.z -= speed * dt;
  if (ship) {
    const vx::Vec3 target = ship->transform().position();
    if (at.z - target.z > letGoAt) {
      const float turn = turnSpeed * dt;
      // The clamp limits each axis separately and prevents overshoot: with a turn of 1.1, a gap of
      // 5 closes by 1.1 and a gap of 0.4 by exactly 0.4.
      at.x += std::clamp(target.x - at.x, -turn, turn);
      at.y += std::clamp(target.y - at.y, -turn, turn);
    }
  }
  transform().setPosition(at);
  if (at.z < kGoneBehind) world().destroy(object());
}

void ChasingShot::describe(vx::TypeBuilder<ChasingShot>& t) {
  t.name("ChasingShot")
      .field("speed", &ChasingShot::speed)
      .field("turnSpeed", &ChasingShot::turnSpeed)
      .field("letGoAt", &ChasingShot::letGoAt);
}

}  // namespace game
