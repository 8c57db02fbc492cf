// How the boss comes in: it glides down the track from far away to its fighting distance, then
// sweeps from side to side across the ship's lane, holding still while the ship is dead.
#pragma once

#include "platform/behaviour.h"

namespace game {

class Player;

class BossApproach : public vx::Behaviour<BossApproach> {
 public:
  float speed = 140;       // (scene) units per second down the track
  float holdAt = 520;      // (scene) the depth it fights from
  float sweepSpeed = 45;   // (scene) units per second sideways
  float sweepWidth = 100;  // (scene) it turns back at x = -width and x = width

  void lateUpdate() override;
  static void describe(vx::TypeBuilder<BossApproach>& t);

 private:
  // The ship, found when first needed: looking it up is a walk over every component.
  Player* ship();
  vx::Ref<Player> ship_;
  bool headingRight = true;
};

}  // namespace game
