// A clearing volume: whatever enters it is removed (the boss excepted), with an optional burst
// where it went.
#pragma once

#include "platform/behaviour.h"

namespace game {

class Destroyer : public vx::Behaviour<Destroyer> {
 public:
  vx::Ref<vx::Object> Blast;  // (scene) may be empty

  void onTriggerEnter(vx::Collider& other) override;
  static void describe(vx::TypeBuilder<Destroyer>& t);
};

}  // namespace game
