// Sits exactly where the ship is, every step.
#pragma once

#include "platform/behaviour.h"

namespace game {

class FollowPlayer : public vx::Behaviour<FollowPlayer> {
 public:
  vx::Ref<vx::Object> player;  // the ship, looked for by tag until found

  void lateUpdate() override;
  static void describe(vx::TypeBuilder<FollowPlayer>& t);
};

}  // namespace game
