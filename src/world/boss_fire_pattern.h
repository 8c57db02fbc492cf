// The boss's choice of shot: a draw from 0 to 6 picks a laser shot from one of the three front
// muzzles (3 in 7) or a chasing shot, mostly from the last muzzle (4 in 7).
#pragma once

#include <cstddef>
#include <cstdint>

namespace game {

struct BossShot {
  bool chasing;        // the chasing shot rather than the laser
  std::size_t muzzle;  // index into the boss's five muzzles
};

inline constexpr std::int32_t kBossShotDraws = 7;

BossShot bossShotFor(std::int32_t draw);

}  // namespace game
