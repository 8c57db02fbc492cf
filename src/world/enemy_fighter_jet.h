// A fighter that weaves across the middle of the lane, creeps toward the ship and fires rockets
// on a clock that speeds up until it fires, about every 1.6 seconds.
#pragma once

#include "platform/behaviour.h"

namespace game {

class EnemyFighterJet : public vx::Behaviour<EnemyFighterJet> {
 public:
  float timer = 1;             // the firing clock: it grows by the factor 1 + dt every frame
  vx::Ref<vx::Object> Rocket;  // (scene) what it fires
  float speed = 3;             // sideways: +3 along its own -x, -3 along its own +x

  void lateUpdate() override;
  static void describe(vx::TypeBuilder<EnemyFighterJet>& t);
};

}  // namespace game
