#include "world/damage_stages.h"

namespace game {

std::optional<std::size_t> damageStageFor(float health, float maxHealth) {
  // The worst stage first: a heavy hit can skip the lighter ones.
  if (health < 0.25f * maxHealth) return 1;
  if (health < maxHealth / 3) return 2;
  if (health < 0.5f * maxHealth) return 4;
  if (health < maxHealth / 1.5f) return 3;
  return std::nullopt;
}

}  // namespace game
