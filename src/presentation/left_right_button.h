// Hold buttons that slide the ship itself a fixed distance each frame while one is held, and
// bank it unless time is slowed.
#pragma once

#include "platform/behaviour.h"

namespace game {

class LeftRightButton : public vx::Behaviour<LeftRightButton> {
 public:
  vx::Ref<vx::Object> Player;  // the ship, found by name at set-up
  float rotation = 0;
  bool left = false;
  bool right = false;
  float input = 0;
  float Speed = 5;  // units a frame, not scaled by frame time

  void LeftButtonPointerDown();
  void LeftButtonPointerUp();
  void RightButtonDown();
  void RightButtonUp();

  void start() override;
  void update() override;
  static void describe(vx::TypeBuilder<LeftRightButton>& t);
};

}  // namespace game
