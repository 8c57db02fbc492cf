/*
 * Every frame lowers the boss's depth toward holdAt and swings it sideways, both at once and
 * scaled by frame time.
 */
#include "world/boss_approach.h"

#include <algorithm>

#include "core/player.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

Player* BossApproach::ship() {
  if (!ship_) ship_ = world().findObjectOfType<Player>();
  return ship_.get();
}

void BossApproach::lateUpdate() {
  const Player* ship = this->ship();
  if (ship && ship->dead) return;
  const float dt = world().time().deltaTime;
  vx::Vec3 at = transform().position();
  // The step cannot pass holdAt: from 521, a step of 2.8 would give 518.2, so 520 is kept.
  at.z = std::max(holdAt, at.z - speed * dt);
  if (at.x >= sweepWidth) {
    // Set by side rather than flipped, so a boss still past the limit next frame keeps turning
    // inward.
    headingRight = false;
  } else if (at.x <= -sweepWidth) {
    headingRight = true;
  }
  at.x += (headingRight ? sweepSpeed : -sweepSpeed) * dt;
  transform().setPosition(at);
}

void BossApproach::describe(vx::TypeBuilder<BossApproach>& t) {
  t.name("BossApproach")
      .field("speed", &BossApproach::speed)
      .field("holdAt", &BossApproach::holdAt)
      .field("sweepSpeed", &BossApproach::sweepSpeed)
      .field("sweepWidth", &BossApproach::sweepWidth);
}

}  // namespace game
