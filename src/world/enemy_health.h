// Hit points of an ordinary enemy or destructible object: missiles and laser shots wear it down
// and score, and a kill scores more the nearer to the ship it is made. Whatever touches it is
// removed, and the enemy shrinks to its remaining health.
#pragma once

#include <cstdint>

#include "platform/behaviour.h"

namespace game {

class EnemyHealth : public vx::Behaviour<EnemyHealth> {
 public:
  std::int32_t Health = 3;  // (scene) per template
  float Distance = 0;       // own depth minus the ship's at the kill
  std::int32_t myDistance = 0;
  vx::Ref<vx::Object> PlayerPosition;
  vx::Ref<vx::Object> UIManager;

  void onCollisionEnter(vx::Collider& other) override;
  static void describe(vx::TypeBuilder<EnemyHealth>& t);

 private:
  void updateScoreOnBulletHit(std::int32_t score);
  void UpdateKillScore();
  void resizeOnBulletHit();
  void report(std::int32_t value);
};

}  // namespace game
