/*
 * Each frame advances a firing clock, then moves the jet sideways and along its own -z. The
 * object's own axes steer the movement, while the turning points are read from its world x.
 */
#include "world/enemy_fighter_jet.h"

#include "platform/object.h"
#include "platform/world.h"

namespace game {

namespace {
constexpr float kFiresAbove = 5;
constexpr float kWeaveEdge = 18;
constexpr float kWeaveSpeed = 3;
constexpr float kCreepSpeed = 5;
}  // namespace

void EnemyFighterJet::lateUpdate() {
  const float dt = world().time().deltaTime;
  // The clock grows in proportion to itself, so it must start above 0 or it would stay there. From
  // 1 it passes 5 after about ln 5 seconds.
  timer += timer * dt;
  if (timer > kFiresAbove) {
    timer = 1;
    if (Rocket) world().instantiate(*Rocket, transform().position(), transform().rotation());
  }
  const float x = transform().position().x;
  if (x < -kWeaveEdge) {
    speed = -kWeaveSpeed;
  } else if (x > kWeaveEdge) {
    speed = kWeaveSpeed;
  }
  transform().translate(-vx::kRight * (speed * dt));
  transform().translate(vx::kForward * (-kCreepSpeed * dt));
}

void EnemyFighterJet::describe(vx::TypeBuilder<EnemyFighterJet>& t) {
  t.name("EnemyFighterJet")
      .field("timer", &EnemyFighterJet::timer)
      .field("Rocket", &EnemyFighterJet::Rocket)
      .field("speed", &EnemyFighterJet::speed);
}

}  // namespace game
