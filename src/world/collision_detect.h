// A projectile's impact: it bursts into its blast effect and is gone. The enemies' rockets also
// take out any enemy they strike and burst on whatever volume they pass through.
#pragma once

#include "platform/behaviour.h"

namespace game {

class collisionDetect : public vx::Behaviour<collisionDetect> {
 public:
  bool isEnemyRocket = false;  // (scene) true on the enemies' rockets
  vx::Ref<vx::Object> blast;   // (scene) the impact effect

  void onCollisionEnter(vx::Collider& other) override;
  void onTriggerEnter(vx::Collider& other) override;
  static void describe(vx::TypeBuilder<collisionDetect>& t);
};

}  // namespace game
