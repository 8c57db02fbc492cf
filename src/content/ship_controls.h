// The on-screen controls, bound to the ship once both the interface and the ship exist: the
// missile and laser hold buttons, the bomb button and the pause button.
#pragma once

#include "core/player.h"
#include "platform/behaviour.h"

namespace vx {
class World;
}

namespace game {

// The pause button's work until the run's flow owns pausing: it flips the ship's pause.
class PauseSwitch : public vx::Behaviour<PauseSwitch> {
 public:
  vx::Ref<Player> ship;
  void Toggle();
  static void describe(vx::TypeBuilder<PauseSwitch>& t);
};

void bindWeaponButtons(vx::World& world);

}  // namespace game
