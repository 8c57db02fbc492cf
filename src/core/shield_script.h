// A steady drift along the object's own backward axis, scaled by the frame time.
#pragma once

#include "platform/behaviour.h"

namespace game {

class ShieldScript : public vx::Behaviour<ShieldScript> {
 public:
  float speed = 20;

  void update() override;
  static void describe(vx::TypeBuilder<ShieldScript>& t);
};

}  // namespace game
