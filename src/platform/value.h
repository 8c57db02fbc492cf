// The values that cross the console and scene bindings: the public fields and operation
// arguments of components, with the text form the console prints and reads.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/math.h"
#include "platform/ref.h"

namespace vx {

class Object;

using ObjectRef = Ref<Object>;

// Void (an operation that returns nothing), then the field kinds. Flat vectors (a texture's
// offset and tiling) and colours come last, so the kinds before them keep their numbers.
using Value = std::variant<std::monostate, bool, std::int32_t, float, std::string, Vec3, ObjectRef,
                           Vec2, Color>;

enum class ValueKind { Void, Bool, Int, Float, String, Vector, Object, Vector2, Color };

ValueKind kindOf(const Value& value);
std::string_view kindName(ValueKind kind);

// true/false; decimal integers; the shortest float text that reads back to the same float;
// vectors as (x, y, z) or (x, y); colours as (r, g, b, a); strings as they are; objects by
// name, or null.
std::string formatValue(const Value& value);
std::string formatFloat(float value);

// Reads text of the given kind. Objects are resolved by the caller (it knows the world), so
// ValueKind::Object is not handled here. Returns nothing when the text does not fit.
std::optional<Value> parseValue(std::string_view text, ValueKind kind);

}  // namespace vx
