// How the console names things: an object by name ("UIManager"), by tag ("#Player") or by path
// from a named parent ("Ship/Vehicle"), and a member as OBJ.Component.field or OBJ.property.
// Inactive objects count, so a script can reach a hidden panel to show it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vx {
class Object;
class World;
}  // namespace vx

namespace headless {

// The first live object, in creation order, that the reference names; nullptr when none.
vx::Object* resolveObject(const vx::World& world, std::string_view reference);
// Every live object with that name, or that tag for "#Tag", in creation order.
std::vector<vx::Object*> matchingObjects(const vx::World& world, std::string_view nameOrTag);

// "A.B.c" is component B's member c of object A; "A.c" is object A's own property c. The last
// dot and the one before it split the text, so only the object part may hold further dots.
struct MemberPath {
  std::string object;
  std::optional<std::string> component;
  std::string member;
};
std::optional<MemberPath> splitMemberPath(std::string_view text);

// "A.B" is component B of object A.
struct ComponentPath {
  std::string object;
  std::string component;
};
std::optional<ComponentPath> splitComponentPath(std::string_view text);

}  // namespace headless
