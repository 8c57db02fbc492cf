// The firing lesson's pause before slow motion: switched on by the lesson, it holds the ship's
// steering pose in the first game and, two seconds on, lets the lesson slow time down.
#pragma once

#include "platform/behaviour.h"

namespace game {

class StartFire : public vx::Behaviour<StartFire> {
 public:
  bool Released = false;  // the two seconds have passed

  void start() override;
  vx::Routine wait();
  static void describe(vx::TypeBuilder<StartFire>& t);
};

}  // namespace game
