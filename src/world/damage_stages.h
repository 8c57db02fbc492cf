// The boss's visible damage: which of its effects a hit that leaves it at `health` of
// `maxHealth` switches on. Entry 0 is kept for its destruction.
#pragma once

#include <cstddef>
#include <optional>

namespace game {

std::optional<std::size_t> damageStageFor(float health, float maxHealth);

}  // namespace game
