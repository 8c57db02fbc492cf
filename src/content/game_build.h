// The game's version as a replay names it: a replay made by another build may still play the
// same, and its state checks say whether it does.
#pragma once

#include <string_view>

namespace game {

inline constexpr std::string_view kGameBuild = "vantraxis 1.0";

}  // namespace game
