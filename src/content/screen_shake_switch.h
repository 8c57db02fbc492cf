// The settings screen's switch for the screen shake: it shows and flips the stored choice.
#pragma once

#include "platform/behaviour.h"

namespace game {

class ScreenShakeSwitch : public vx::Behaviour<ScreenShakeSwitch> {
 public:
  bool on = true;  // as stored, read at set-up

  void start() override;
  void Toggle();
  static void describe(vx::TypeBuilder<ScreenShakeSwitch>& t);
};

}  // namespace game
