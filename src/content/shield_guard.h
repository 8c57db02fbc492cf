// What the shield's own collider does: it breaks up every enemy, planet, droid and enemy rocket
// that reaches it, before they can reach the hull.
#pragma once

#include "platform/behaviour.h"

namespace game {

class ShieldGuard : public vx::Behaviour<ShieldGuard> {
 public:
  vx::Ref<vx::Object> Blast;  // (scene) template of the burst where something breaks

  void onTriggerEnter(vx::Collider& other) override;
  static void describe(vx::TypeBuilder<ShieldGuard>& t);
};

}  // namespace game
