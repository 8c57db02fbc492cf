// The galaxies whose objectives ask for droid ships (1, 5, 8 and 10): one destroyed droid ship
// is counted toward the open objective, and meeting it tells the interface manager.
#pragma once

#include <cstdint>

namespace game {

class UIManager;

// Galaxy 10's droid-ship target, the same number its objective line counts down from.
inline constexpr std::int32_t kGalaxyTenDroidShips = 25;

void countDroidShip(UIManager& manager, std::int32_t galaxy);

}  // namespace game
