// A general mover for things that drift down the track at their own steady speed: an optional
// slow tumble, a sideways zig-zag for droids, and removal once far outside the play area.
#pragma once

#include <cstdint>

#include "platform/behaviour.h"

namespace game {

class MoveLifeRotate : public vx::Behaviour<MoveLifeRotate> {
  // Fields in the order the scene knows them, the private ones among them.
 public:
  float speed = 100;  // (scene) units per second
  bool Rotate = false;

 private:
  std::int32_t Rotations = 0;  // tumble axis: 0 left, 1 up, 2 forward
  vx::Ref<vx::Object> Player;

 public:
  bool isEnemyDroid = false;

 private:
  bool moveleft = false;  // heading toward +x

 public:
  std::int32_t DroidMax = 0;  // the zig-zag turns back at x >= DroidMax and x <= -DroidMin
  std::int32_t DroidMin = 0;

  void start() override;
  void lateUpdate() override;
  static void describe(vx::TypeBuilder<MoveLifeRotate>& t);

 private:
  void droidMovement();
};

}  // namespace game
