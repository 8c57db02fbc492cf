// A pointer flag: true while a finger holds its widget. Nothing in the game reads it.
#pragma once

#include "platform/behaviour.h"

namespace game {

class Left : public vx::Behaviour<Left> {
 public:
  bool m_Left = false;

  void onPointerDown() override;
  void onPointerUp() override;
  static void describe(vx::TypeBuilder<Left>& t);
};

}  // namespace game
