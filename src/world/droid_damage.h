// What the ship's projectiles do to a droid: the health a hit takes and the value it reports to
// the score (1000 minus the value is earned).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

struct DroidHit {
  float damage;
  std::int32_t reported;
};

// The hit dealt by an object of that tag; nothing for anything but missiles and laser shots.
std::optional<DroidHit> droidHitBy(std::string_view tag);

}  // namespace game
