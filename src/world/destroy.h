// Self-removal: a short-lived effect goes after 2 seconds; a group holder goes one frame after
// its last member has gone.
#pragma once

#include "platform/behaviour.h"

namespace game {

class Destroy : public vx::Behaviour<Destroy> {
 public:
  bool isBlast = false;  // (scene) true on effects, false on group holders

  void start() override;
  static void describe(vx::TypeBuilder<Destroy>& t);

 private:
  vx::Routine removeWhenEmpty();
};

}  // namespace game
