// A button's way out of the application, with none of the run's bookkeeping: whatever "MenuKey"
// holds is what the next start opens.
#pragma once

#include "platform/behaviour.h"

namespace game {

class ExitButton : public vx::Behaviour<ExitButton> {
 public:
  void Activate();
  static void describe(vx::TypeBuilder<ExitButton>& t);
};

}  // namespace game
