// A follower that trails the ship: each step it closes on a point just ahead of the ship by a
// few units at most, so it lags when the ship moves quickly.
#pragma once

#include "platform/behaviour.h"

namespace game {

class pechayJao : public vx::Behaviour<pechayJao> {
 public:
  static constexpr float kAhead = 30;
  static constexpr float kMaxStep = 5;

  vx::Ref<vx::Object> Player;  // the ship, looked for by tag until found

  void lateUpdate() override;
  static void describe(vx::TypeBuilder<pechayJao>& t);
};

}  // namespace game
