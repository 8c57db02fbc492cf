// The ship's weapon routines. They run while the ship lives and end at the first pass after
// it dies; a revive begins them again.
#include "core/player.h"

namespace game {

vx::Routine Player::FireRocketContinuesly() {
  while (!dead) co_await vx::NextFrame{};
}

vx::Routine Player::FireMisseleContiously() {
  while (!dead) co_await vx::NextFrame{};
}

}  // namespace game
