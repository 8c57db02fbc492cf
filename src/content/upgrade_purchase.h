// A purchase button of the upgrades screen, linked to the ship's purchase of its item: item 0 is
// the laser's cooling, items 1 to 4 the hyper velocity, magnet, dark matter and shield durations.
#pragma once

#include <cstdint>

#include "platform/behaviour.h"

namespace game {

class Player;

class UpgradePurchase : public vx::Behaviour<UpgradePurchase> {
 public:
  vx::Ref<Player> ship;   // (scene)
  std::int32_t item = 0;  // (scene) the row, the same index as the ship's upgrade widgets

  void Buy();
  static void describe(vx::TypeBuilder<UpgradePurchase>& t);
};

}  // namespace game
