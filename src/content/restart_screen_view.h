// Picks which half of the ship's pause-and-death screen shows: the resume button while the ship
// lives (the pause), the revive offer once it is dead. The restart and menu buttons serve both.
#pragma once

#include "platform/behaviour.h"

namespace game {

class Player;

class RestartScreenView : public vx::Behaviour<RestartScreenView> {
 public:
  vx::Ref<Player> ship;
  vx::Ref<vx::Object> pauseActions;  // the resume button's panel

  void onEnable() override;
  void update() override;
  static void describe(vx::TypeBuilder<RestartScreenView>& t);
};

}  // namespace game
