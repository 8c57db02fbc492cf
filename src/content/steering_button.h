// A hold button of the on-screen steering: while a finger holds it, the ship steers its way at
// full deflection; letting go straightens the ship.
#pragma once

#include "platform/behaviour.h"

namespace game {

class Player;

class SteeringButton : public vx::Behaviour<SteeringButton> {
 public:
  float direction = 0;   // -1 steers left, 1 right
  vx::Ref<Player> ship;  // the ship tagged "Player" when left empty

  void update() override;
  void onPointerDown() override;
  void onPointerUp() override;
  void onDisable() override;
  static void describe(vx::TypeBuilder<SteeringButton>& t);

 private:
  Player* steered();
  bool held_ = false;
};

}  // namespace game
