// The boss's chasing shot: it flies down the track toward the ship and bends sideways after it,
// until it comes close enough that the ship can still dodge it by steering away.
#pragma once

#include "platform/behaviour.h"

namespace game {

class Player;

class ChasingShot : public vx::Behaviour<ChasingShot> {
 public:
  float speed = 160;     // (scene) units per second down the track
  float turnSpeed = 55;  // (scene) units per second sideways, toward the ship
  float letGoAt = 200;   // (scene) nearer than this much ahead of the ship it flies straight

  void lateUpdate() override;
  static void describe(vx::TypeBuilder<ChasingShot>& t);

 private:
  // The ship, found when first needed: looking it up is a walk over every component.
  Player* ship();
  vx::Ref<Player> ship_;
};

}  // namespace game
