// The collectible star's own travel: down the track, pulled to the ship while the magnet runs,
// held at the ship once collected, and gone once it is well behind the ship.
#pragma once

#include "platform/behaviour.h"

namespace game {

class StarMovements : public vx::Behaviour<StarMovements> {
 private:
  vx::Ref<vx::Object> Player;  // the ship, found by its name

 public:
  float speed = 80;   // units per second
  bool Stop = false;  // set by the ship when it collects the star

  void lateUpdate() override;
  static void describe(vx::TypeBuilder<StarMovements>& t);
};

}  // namespace game
