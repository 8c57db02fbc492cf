// A planet's own slow drift toward the ship, with a tumble that changes every 10 seconds;
// a copy named "Planets(Clone)" goes after 100 seconds.
#pragma once

#include <cstdint>

#include "platform/behaviour.h"

namespace game {

class PlanetsMovements : public vx::Behaviour<PlanetsMovements> {
 private:
  std::int32_t RotateDirection = 0;  // the current tumble, -8..7: which axes, how fast
  vx::Ref<vx::Object> myPlayers;     // the ship, found by its name

 public:
  void start() override;
  void update() override;
  vx::Routine Direction();
  static void describe(vx::TypeBuilder<PlanetsMovements>& t);
};

}  // namespace game
