// Removes its object a fixed number of seconds after it appears: explosions and the object that
// carries the end-of-run sound.
#pragma once

#include "platform/behaviour.h"

namespace game {

class ShortLived : public vx::Behaviour<ShortLived> {
 public:
  float seconds = 2;  // of scaled time

  void start() override;
  static void describe(vx::TypeBuilder<ShortLived>& t);
};

}  // namespace game
