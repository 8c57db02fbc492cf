// The colours the light and material effects name: the primaries, their mixes, grey and the
// warm yellow of the game's art.
#pragma once

#include "platform/math.h"

namespace game::colours {

inline constexpr vx::Color kRed{1, 0, 0, 1};
inline constexpr vx::Color kGreen{0, 1, 0, 1};
inline constexpr vx::Color kBlue{0, 0, 1, 1};
inline constexpr vx::Color kWhite{1, 1, 1, 1};
inline constexpr vx::Color kYellow{1, 235.0f / 255, 4.0f / 255, 1};
inline constexpr vx::Color kCyan{0, 1, 1, 1};
inline constexpr vx::Color kMagenta{1, 0, 1, 1};
inline constexpr vx::Color kGrey{0.5f, 0.5f, 0.5f, 1};

}  // namespace game::colours
