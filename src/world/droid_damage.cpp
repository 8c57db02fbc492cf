/*
 * Tags must match exactly: "Missile" takes 10 health and "Rocket" 5, both report 100, and another
 * tag gives no hit.
 */
#include "world/droid_damage.h"

namespace game {

namespace {
constexpr std::int32_t kHitReported = 100;  // worth 900 points
constexpr float kMissileDamage = 10;
constexpr float kLaserDamage = 5;
}  // namespace

std::optional<DroidHit> droidHitBy(std::string_view tag) {
  if (tag == "Missile") return DroidHit{kMissileDamage, kHitReported};
  if (tag == "Rocket") return DroidHit{kLaserDamage, kHitReported};
  return std::nullopt;
}

}  // namespace game
