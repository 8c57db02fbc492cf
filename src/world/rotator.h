// A steady roll about the object's own forward axis.
#pragma once

#include <cstdint>

#include "platform/behaviour.h"

namespace game {

class Rotator : public vx::Behaviour<Rotator> {
 public:
  std::int32_t speed = 6;  // degrees per second

  void lateUpdate() override;
  static void describe(vx::TypeBuilder<Rotator>& t);
};

}  // namespace game
