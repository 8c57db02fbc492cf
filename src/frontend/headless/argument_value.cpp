/*
 * Turns a console word into a typed value: object references are looked up in the world, other
 * kinds go through vx::parseValue, and a word that yields no value ends in a ScriptError.
 */
#include "frontend/headless/argument_value.h"

#include <string>

#include "frontend/headless/command.h"
#include "frontend/headless/object_path.h"
#include "platform/object.h"

namespace headless {

vx::Value readArgument(const vx::World& world, std::string_view word, vx::ValueKind kind) {
  if (kind == vx::ValueKind::Object) {
    // Tested before the lookup, so this word gives an empty reference and never reaches
    // resolveObject().
    if (word == "null") return vx::Value{vx::ObjectRef()};
    if (vx::Object* object = resolveObject(world, word)) return vx::Value{vx::ObjectRef(object)};
    throw ScriptError("no object '" + std::string(word) + "'");
  }
  if (auto value = vx::parseValue(word, kind)) return *value;
  // Only the error path gets here; the kind's name gains a sample where its written form is not
  // obvious.
  std::string expected(vx::kindName(kind));
  if (kind == vx::ValueKind::Vector) expected += " such as (1, 2, 3)";
  if (kind == vx::ValueKind::Vector2) expected += " such as (0.5, 2)";
  if (kind == vx::ValueKind::Color) expected += " such as (1, 0.5, 0, 1)";
  if (kind == vx::ValueKind::Bool) expected += " (true or false)";
  throw ScriptError("'" + std::string(word) + "' is not a valid " + expected);
}

}  // namespace headless
