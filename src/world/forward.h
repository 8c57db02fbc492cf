// A steady mover along the object's own -z. Drifting spheres tagged "OutBounds" take a random
// slow speed, and those sent as "Sphere(Clone)" last 30 seconds.
#pragma once

#include "platform/behaviour.h"

namespace game {

class Forward : public vx::Behaviour<Forward> {
 public:
  float speed = 30;  // units per second

  void start() override;
  void lateUpdate() override;
  static void describe(vx::TypeBuilder<Forward>& t);
};

}  // namespace game
