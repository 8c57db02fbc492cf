// The settings screen's switch for the vibration: it shows and flips the stored choice.
#pragma once

#include "platform/behaviour.h"

namespace game {

class VibrationSwitch : public vx::Behaviour<VibrationSwitch> {
 public:
  bool on = true;  // as stored, read at set-up

  void start() override;
  void Toggle();
  static void describe(vx::TypeBuilder<VibrationSwitch>& t);
};

}  // namespace game
