// The 2 seconds after a revive in which nothing can touch the ship, made plain on a small
// screen: a glowing ring around the ship, facing the view, that lasts exactly as long as the ship
// cannot be hit and blinks with the model, brightest while the model is hidden so the ship's
// place always shows.
#pragma once

#include "platform/behaviour.h"

namespace vx {
class World;
}

namespace game {

class Player;

class ReviveRing : public vx::Behaviour<ReviveRing> {
 public:
  vx::Ref<vx::Object> halo;  // hidden while the ship can be hit
  float brightWhileHidden = 0.9f;
  float dimWhileShown = 0.4f;

  void start() override;
  void lateUpdate() override;
  static void describe(vx::TypeBuilder<ReviveRing>& t);

 private:
  vx::Ref<Player> ship_;
};

// Hangs the ring on the ship (the object tagged "Player").
void buildReviveRing(vx::World& world);

}  // namespace game
