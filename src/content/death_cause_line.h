// The death screen's line that says what destroyed the ship: a droid, a rocket, a planet, the
// boss's fire or an empty hull. It is empty while the ship lives and after a death that no
// contact caused.
#pragma once

#include <string>

#include "core/death_cause.h"
#include "platform/behaviour.h"
#include "platform/widgets.h"

namespace game {

class Player;

std::string deathCauseText(DeathCause cause);

class DeathCauseLine : public vx::Behaviour<DeathCauseLine> {
 public:
  vx::Ref<Player> ship;
  vx::Ref<vx::Text> line;

  void onEnable() override;
  void update() override;
  static void describe(vx::TypeBuilder<DeathCauseLine>& t);
};

}  // namespace game
