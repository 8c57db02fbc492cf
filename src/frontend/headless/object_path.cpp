/*
 * Resolves textual references to objects and splits member paths into their parts. Lookup filters
 * the world's objects by name or tag and then, for a path, asks each match for the child. The
 * split functions work on text alone, so a successful split does not mean that the object or
 * member exists.
 */
#include "frontend/headless/object_path.h"

#include "platform/object.h"
#include "platform/world.h"

namespace headless {

namespace {
bool matches(const vx::Object& object, std::string_view nameOrTag) {
  // A leading '#' always means a tag, so an object whose name starts with '#' cannot be matched by
  // that name.
  if (nameOrTag.starts_with('#')) return object.tag() == nameOrTag.substr(1);
  return object.name() == nameOrTag;
}
}  // namespace

std::vector<vx::Object*> matchingObjects(const vx::World& world, std::string_view nameOrTag) {
  std::vector<vx::Object*> found;
  for (vx::Object* object : world.objects()) {
    if (!object->destroyRequested() && matches(*object, nameOrTag)) found.push_back(object);
  }
  return found;
}

vx::Object* resolveObject(const vx::World& world, std::string_view reference) {
  if (reference.empty()) return nullptr;
  const std::size_t slash = reference.find('/');
  const std::string_view head = reference.substr(0, slash);
  // Each object matching the head is tried in turn: with two objects named Ship, "Ship/Vehicle"
  // finds the child of the second when the first has none, or has one already marked for
  // destruction. Everything after the first slash goes to findChild in one piece.
  for (vx::Object* object : matchingObjects(world, head)) {
    if (slash == std::string_view::npos) return object;
    vx::Object* child = object->findChild(reference.substr(slash + 1));
    if (child && !child->destroyRequested()) return child;
  }
  return nullptr;
}

std::optional<MemberPath> splitMemberPath(std::string_view text) {
  const std::size_t last = text.rfind('.');
  // An empty object or member part is refused, as in ".hp" or "Ship.".
  if (last == std::string_view::npos || last == 0 || last + 1 == text.size()) return std::nullopt;
  MemberPath path;
  path.member = std::string(text.substr(last + 1));
  const std::string_view rest = text.substr(0, last);
  const std::size_t middle = rest.rfind('.');
  if (middle == std::string_view::npos) {
    path.object = std::string(rest);
    return path;
  }
  // Refuses an empty object or component part, as in ".Body.hp" or "Ship..hp". For "Ship.Body.hp",
  // rest is "Ship.Body" and middle is 4, which gives object "Ship" and component "Body".
  if (middle == 0 || middle + 1 == rest.size()) return std::nullopt;
  path.object = std::string(rest.substr(0, middle));
  path.component = std::string(rest.substr(middle + 1));
  return path;
}

std::optional<ComponentPath> splitComponentPath(std::string_view text) {
  const std::size_t last = text.rfind('.');
  if (last == std::string_view::npos || last == 0 || last + 1 == text.size()) return std::nullopt;
  return ComponentPath{std::string(text.substr(0, last)), std::string(text.substr(last + 1))};
}

}  // namespace headless
