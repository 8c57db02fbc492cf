// Switches the magnet's reach around the ship on while the magnetic field runs and off when it
// ends, so stars are pulled in only during the effect.
#pragma once

#include "platform/behaviour.h"

namespace game {

class Player;

class MagnetFieldSwitch : public vx::Behaviour<MagnetFieldSwitch> {
 public:
  vx::Ref<Player> ship;

  void fixedUpdate() override;
  static void describe(vx::TypeBuilder<MagnetFieldSwitch>& t);
};

}  // namespace game
