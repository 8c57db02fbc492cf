/*
 * A collision is sorted by the other object's tag into missile or laser damage, and each hit or
 * kill sends one number to the interface manager. The other object is then removed and this one is
 * rescaled. Kills report the distance to the ship, hits a fixed value.
 */
#include "world/enemy_health.h"

#include "interface/ui_manager.h"
#include "platform/collider.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

namespace {
constexpr std::int32_t kMissileKills = 14;  // a missile kills anything this weak outright
constexpr std::int32_t kMissileDamage = 3;
constexpr std::int32_t kMissileHit = 700;  // reported values: 300 and 100 points
constexpr std::int32_t kLaserHit = 900;
constexpr std::int32_t kSphereLaserKills = 14;
}  // namespace

void EnemyHealth::onCollisionEnter(vx::Collider& other) {
  vx::Object& hit = other.object();
  if (hit.compareTag("Missile")) {
    // Health 15 survives one missile, drops to 12 and falls to the next. Damage is taken only from
    // health above 14, so a missile never leaves less than 12.
    if (Health <= kMissileKills) {
      UpdateKillScore();
    } else {
      updateScoreOnBulletHit(kMissileHit);
      Health -= kMissileDamage;
    }
  } else if (hit.compareTag("Rocket")) {
    Health -= 1;
    updateScoreOnBulletHit(kLaserHit);
    // An object named exactly "Sphere" dies to lasers early: from 16, the second shot leaves 14
    // and kills it. Others must reach exactly 0, which single steps from a positive start do not
    // skip.
    const bool killed = object().name() == "Sphere" ? Health <= kSphereLaserKills : Health == 0;
    if (killed) UpdateKillScore();
  }
  world().destroy(hit);
  resizeOnBulletHit();
}

void EnemyHealth::report(std::int32_t value) {
  UIManager = world().findWithTag("ManagerUI");
  if (!UIManager) return;
  // The qualified name is needed because the field UIManager hides the class inside this type.
  if (auto* manager = UIManager->get<game::UIManager>()) manager->updateKillScore(value, false);
}

void EnemyHealth::updateScoreOnBulletHit(std::int32_t score) { report(score); }

void EnemyHealth::UpdateKillScore() {
  PlayerPosition = world().findWithTag("Player");
  if (PlayerPosition) {
    // The cast drops the fraction, so 412.8 is reported as 412. If no ship is found, the previous
    // myDistance is reported instead.
    Distance = transform().position().z - PlayerPosition->transform().position().z;
    myDistance = static_cast<std::int32_t>(Distance);
  }
  report(myDistance);
  world().destroy(object());
}

void EnemyHealth::resizeOnBulletHit() {
  const auto size = static_cast<float>(Health);
  transform().setLocalScale({size, size, size});
}

void EnemyHealth::describe(vx::TypeBuilder<EnemyHealth>& t) {
  t.name("EnemyHealth")
      .field("Health", &EnemyHealth::Health)
      .field("Distance", &EnemyHealth::Distance)
      .field("myDistance", &EnemyHealth::myDistance)
      .field("PlayerPosition", &EnemyHealth::PlayerPosition)
      .field("UIManager", &EnemyHealth::UIManager);
}

}  // namespace game
