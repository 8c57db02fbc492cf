// Keeps its object turned toward the ship.
#pragma once

#include "platform/behaviour.h"

namespace game {

class dekho : public vx::Behaviour<dekho> {
 public:
  vx::Ref<vx::Object> Player;  // the ship, looked for by tag until found

  void lateUpdate() override;
  static void describe(vx::TypeBuilder<dekho>& t);
};

}  // namespace game
