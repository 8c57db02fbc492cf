// A ramped steering button: while held it leans the ship's input one way by a fifth a frame,
// and on release the input stays where it got to.
#pragma once

#include <cstdint>

#include "platform/behaviour.h"

namespace game {

class MyJoyStick : public vx::Behaviour<MyJoyStick> {
 public:
  static constexpr float kRamp = 0.2f;

  vx::Ref<vx::Object> go;  // the ship, found by name at set-up
  std::int32_t MoveButtons = 0;
  float magnitude = 0;
  std::int32_t i = 1;  // presses so far, for the log
  bool Left = false;
  bool Right = false;

  void start() override;
  void onPointerDown() override;
  void onPointerUp() override;
  void lateUpdate() override;
  static void describe(vx::TypeBuilder<MyJoyStick>& t);
};

}  // namespace game
