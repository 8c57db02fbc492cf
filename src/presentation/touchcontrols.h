// Whole-screen touch steering: each finger on the screen slides the ship two units a step, one
// way or the other by the flags the scene sets.
#pragma once

#include "platform/behaviour.h"

namespace game {

class Touchcontrols : public vx::Behaviour<Touchcontrols> {
 public:
  static constexpr float kStep = 2;

  bool isLeft = false;
  bool IsRight = false;
  vx::Ref<vx::Object> Player;  // the ship, looked for by tag until found

  void lateUpdate() override;
  static void describe(vx::TypeBuilder<Touchcontrols>& t);
};

}  // namespace game
