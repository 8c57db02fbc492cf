// How tough the boss droid is: it gains 50 hit points for every galaxy already cleared.
#pragma once

#include <cstdint>

namespace game {

// The boss's starting health after `passedLevels` cleared galaxies; an out-of-range count gives
// the first galaxy's boss.
float bossHealthFor(std::int32_t passedLevels);

}  // namespace game
