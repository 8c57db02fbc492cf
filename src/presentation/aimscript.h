// The aiming marker in front of the ship: it stands at a fixed depth until it first touches a
// trigger volume, and from then on keeps the depth of whatever it last touched.
#pragma once

#include "platform/behaviour.h"

namespace game {

class aimscript : public vx::Behaviour<aimscript> {
 public:
  static constexpr float kRestingDepth = 170;

  bool hasTriggered = false;  // set at the first overlap, never cleared

  void lateUpdate() override;
  void onTriggerStay(vx::Collider& other) override;
  static void describe(vx::TypeBuilder<aimscript>& t);
};

}  // namespace game
