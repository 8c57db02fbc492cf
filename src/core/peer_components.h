// Reaches components of the game's other parts (stars, droids, the camera rig) by the names
// and members their types register, so the ship works with whichever of them a scene holds.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "platform/value.h"

namespace vx {
class Component;
class Object;
class World;
}  // namespace vx

namespace game::peers {

// The object's component whose type is registered under `typeName`, or nullptr.
vx::Component* named(const vx::Object& object, std::string_view typeName);
// The first such component on a live, active object, in creation order.
vx::Component* findNamed(const vx::World& world, std::string_view typeName);
// The first component of the object offering `operation` with that many arguments.
vx::Component* offering(const vx::Object& object, std::string_view operation, std::size_t arity);

std::optional<vx::Value> get(const vx::Component* component, std::string_view field);
// False when the component is missing or has no writable field of that name.
bool set(vx::Component* component, std::string_view field, const vx::Value& value);
// Runs a plain (non-routine) operation; false when it is missing.
bool call(vx::Component* component, std::string_view operation,
          std::span<const vx::Value> arguments = {});

}  // namespace game::peers
