// Tells a component, once per frame, whether the ship has just set off a bomb: the bomb is the
// only thing that takes one away while the ship flies (buying one adds, a pickup adds).
#pragma once

#include <cstdint>

#include "core/player.h"

namespace game {

class BombSignal {
 public:
  // True in the first frame that sees a bomb fewer on a living ship.
  bool wentOff(const Player& ship) {
    const bool went = !ship.dead && bombs_ >= 0 && ship.NoOfBombs < bombs_;
    bombs_ = ship.NoOfBombs;
    return went;
  }

 private:
  std::int32_t bombs_ = -1;
};

}  // namespace game
