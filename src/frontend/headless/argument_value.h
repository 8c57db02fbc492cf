// Reads a console word as a value of the kind a field or parameter expects; object values are
// object references as the console writes them, or "null".
#pragma once

#include <string_view>

#include "platform/value.h"

namespace vx {
class World;
}

namespace headless {

// Throws ScriptError when the word is not a value of that kind.
vx::Value readArgument(const vx::World& world, std::string_view word, vx::ValueKind kind);

}  // namespace headless
