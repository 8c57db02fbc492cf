/*
 * A stateless mapping: draw 2 gives the laser at muzzle 1, while 0, 5 and 6 share the final
 * return.
 */
#include "world/boss_fire_pattern.h"

namespace game {

namespace {
constexpr std::size_t kChasingMuzzle = 3;
constexpr std::size_t kMainChasingMuzzle = 4;
}  // namespace

BossShot bossShotFor(std::int32_t draw) {
  if (draw >= 1 && draw <= 3) return {false, static_cast<std::size_t>(draw - 1)};
  if (draw == 4) return {true, kChasingMuzzle};
  return {true, kMainChasingMuzzle};
}

}  // namespace game
