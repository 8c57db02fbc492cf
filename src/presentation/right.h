// A pointer flag: true while a finger holds its widget. Nothing in the game reads it.
#pragma once

#include "platform/behaviour.h"

namespace game {

class Right : public vx::Behaviour<Right> {
 public:
  bool m_right = false;

  void onPointerDown() override;
  void onPointerUp() override;
  static void describe(vx::TypeBuilder<Right>& t);
};

}  // namespace game
