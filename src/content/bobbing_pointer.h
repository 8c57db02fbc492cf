// Makes a hint widget bob to and fro along one direction so the eye catches it: the lessons'
// pointers nod at what they point to, the tilt hint's phone sways. It keeps moving in slow motion.
#pragma once

#include "platform/behaviour.h"
#include "platform/math.h"

namespace game {

class BobbingPointer : public vx::Behaviour<BobbingPointer> {
 public:
  vx::Vec3 direction{0, 1, 0};  // on the screen: x right, y down
  float distance = 18;          // reference pixels from the rest position to either end
  float cyclesPerSecond = 1.4f;

  void start() override;
  void update() override;
  static void describe(vx::TypeBuilder<BobbingPointer>& t);

 private:
  vx::Vec2 rest_{0, 0};
};

}  // namespace game
