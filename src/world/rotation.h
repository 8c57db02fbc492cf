// A spin about one of the object's own axes: up, left or forward, by the first flag set. A
// piece named "Sphere" picks an axis of its own as well.
#pragma once

#include "platform/behaviour.h"

namespace game {

class Rotation : public vx::Behaviour<Rotation> {
 public:
  float speed = 10;  // degrees per second
  bool yasxis = true;
  bool xaxis = false;
  bool zaxis = false;

  void start() override;
  void lateUpdate() override;
  static void describe(vx::TypeBuilder<Rotation>& t);
};

}  // namespace game
