// Counters that the player can push to the edge of their type (stars banked, kryptonites, games
// played) stop at the edge instead of wrapping round to a negative count.
#pragma once

#include <cstdint>
#include <limits>

namespace vx {

constexpr std::int32_t saturatingAdd(std::int32_t a, std::int32_t b) {
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  if (sum > std::numeric_limits<std::int32_t>::max())
    return std::numeric_limits<std::int32_t>::max();
  if (sum < std::numeric_limits<std::int32_t>::min())
    return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(sum);
}

}  // namespace vx
