/*
 * Reads, writes and calls parts of scene objects named in console lines. get, set and call split
 * their first argument into a path, find the object, then the component, then the field or
 * operation in the component's type information; a path without a component means a property of
 * the object itself, which call refuses. Values travel as vx::Value, made from words by
 * readArgument and printed by formatValue. The lookup helpers throw a ScriptError when nothing
 * matches, so the handlers use the references they return without checks.
 */
#include "frontend/headless/member_commands.h"

#include <cmath>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "frontend/headless/argument_value.h"
#include "frontend/headless/object_path.h"
#include "platform/camera.h"
#include "platform/component.h"
#include "platform/component_types.h"
#include "platform/drawn_bounds.h"
#include "platform/input_actions.h"
#include "platform/object.h"
#include "platform/type_info.h"
#include "platform/world.h"

namespace headless {

namespace {

// Used only in messages. property and setProperty compare the names themselves, so a new property
// has to be added in all three places.
constexpr std::string_view kProperties = "position, active, scale or screen";

std::string componentNames(const vx::Object& object) {
  std::string names;
  for (const auto& component : object.components()) {
    if (!names.empty()) names += ", ";
    names += component->typeInfo().name;
  }
  return names.empty() ? "none" : names;
}

// Listing what the object does carry lets a script's writer correct a misspelt name from the error
// alone.
vx::Component& component(vx::Object& object, std::string_view name) {
  if (vx::Component* found = object.componentNamed(name)) return *found;
  throw ScriptError("object '" + object.name() + "' has no component '" + std::string(name) +
                    "' (it has: " + componentNames(object) + ")");
}

// "Ship.Body.speed" gives object Ship, component Body and member speed; "Ship.position" leaves the
// component unset, which is how get and set tell a property from a field.
MemberPath memberPath(std::string_view text) {
  if (auto path = splitMemberPath(text)) return *path;
  throw ScriptError("'" + std::string(text) + "' is not OBJ.Component.member or OBJ." +
                    std::string(kProperties));
}

const vx::FieldInfo& field(const vx::Component& target, std::string_view name) {
  if (const vx::FieldInfo* found = target.typeInfo().field(name)) return *found;
  throw ScriptError("component " + target.typeInfo().name + " has no field '" + std::string(name) +
                    "'");
}

// Being noreturn lets property end with this call and no return value after it.
[[noreturn]] void unknownProperty(std::string_view name) {
  throw ScriptError("objects have no property '" + std::string(name) + "' (try " +
                    std::string(kProperties) + ", or OBJ.Component.field)");
}

// To a tenth of a pixel: finer than anything on a screen, and coarse enough that the page's and
// the desktop's arithmetic print the same.
float tenths(float pixels) { return std::round(pixels * 10) / 10; }

// Where the object is seen in the picture: its centre in pixels from the top left and the radius
// around what is drawn of it, or "behind" when the camera cannot see its centre.
vx::Value screenPlace(const vx::Object& object) {
  vx::World& world = object.world();
  const vx::Camera* camera = vx::pictureCamera(world);
  if (!camera) throw ScriptError("the scene has no camera to see '" + object.name() + "' through");
  // An object with nothing drawn has no bounds; it is then projected with radius 0, so its centre
  // can still be reported.
  const std::optional<vx::Ball> bounds = vx::drawnBounds(object);
  const std::optional<vx::ScreenCircle> seen =
      vx::projectToScreen(*camera, object.transform().position(), bounds ? bounds->radius : 0,
                          world.input().screenWidth, world.input().screenHeight);
  // The answer changes type here: text in place of the vector of x, y and radius, so a script
  // comparing output has to expect either form.
  if (!seen) return std::string("behind");
  return vx::Vec3{tenths(seen->x), tenths(seen->y), tenths(seen->radius)};
}

vx::Value property(const vx::Object& object, std::string_view name) {
  if (name == "position") return object.transform().position();
  if (name == "active") return object.activeSelf();
  if (name == "scale") return object.transform().localScale();
  if (name == "screen") return screenPlace(object);
  unknownProperty(name);
}

// The word is read in full before the object is touched, so one that cannot be read as the
// property's kind leaves the object as it was.
void setProperty(const CommandContext& ctx, vx::Object& object, std::string_view name,
                 std::string_view word) {
  if (name == "position") {
    object.transform().setPosition(
        std::get<vx::Vec3>(readArgument(ctx.world, word, vx::ValueKind::Vector)));
  } else if (name == "active") {
    object.setActive(std::get<bool>(readArgument(ctx.world, word, vx::ValueKind::Bool)));
  } else if (name == "scale") {
    object.transform().setLocalScale(
        std::get<vx::Vec3>(readArgument(ctx.world, word, vx::ValueKind::Vector)));
  } else if (name == "screen") {
    throw ScriptError("OBJ.screen is where the picture shows the object; move it by its position");
  } else {
    unknownProperty(name);
  }
}

void get(CommandContext& ctx) {
  ctx.expectArgs(1, "get OBJ.Component.field | get OBJ.position");
  const MemberPath path = memberPath(ctx.args[0]);
  vx::Object& object = ctx.object(path.object);
  vx::Value value;
  if (path.component) {
    const vx::Component& target = component(object, *path.component);
    value = field(target, path.member).get(target);
  } else {
    value = property(object, path.member);
  }
  // The path is echoed as it was typed, so the output reads like "Ship.position = (1, 2, 3)".
  ctx.out << ctx.args[0] << " = " << vx::formatValue(value) << '\n';
}

void set(CommandContext& ctx) {
  ctx.expectArgs(2, "set OBJ.Component.field VALUE | set OBJ.position VALUE");
  const MemberPath path = memberPath(ctx.args[0]);
  vx::Object& object = ctx.object(path.object);
  if (!path.component) {
    setProperty(ctx, object, path.member, ctx.args[1]);
    return;
  }
  vx::Component& target = component(object, *path.component);
  const vx::FieldInfo& info = field(target, path.member);
  // A field without a setter is refused before its word is read and before an outside action is
  // opened.
  if (!info.set) {
    throw ScriptError("field " + target.typeInfo().name + "." + info.name + " is read-only");
  }
  // The field's own kind decides how the word is read. Reading comes before the scope below, so a
  // word that fails to read opens no action for a write that never happens.
  const vx::Value value = readArgument(ctx.world, ctx.args[1], info.kind);
  // A script's writes and calls are its player's acts: a recording keeps them.
  vx::OutsideScope outside(ctx.world,
                           vx::actionOn(vx::OutsideAction::Kind::Set, target, info.name, {value}));
  info.set(target, value);
}

// Operations may share a name and differ in their number of parameters, so both pick the match. If
// a name exists with 0 and with 2 parameters and is called with 1, the loop collects "0 or 2" and
// the error says it takes 0 or 2 argument(s), not 1.
const vx::OperationInfo& operation(const vx::Component& target, std::string_view name,
                                   std::size_t arity) {
  const vx::TypeInfo& type = target.typeInfo();
  if (const vx::OperationInfo* exact = type.operation(name, arity)) return *exact;
  std::string takes;
  for (const vx::OperationInfo& op : type.operations) {
    if (op.name != name) continue;
    if (!takes.empty()) takes += " or ";
    takes += std::to_string(op.parameters.size());
  }
  // Even an operation without parameters adds "0" to the text, so an empty one means that no
  // operation has this name.
  if (takes.empty()) {
    throw ScriptError("component " + type.name + " has no operation '" + std::string(name) + "'");
  }
  throw ScriptError(type.name + "." + std::string(name) + " takes " + takes + " argument(s), not " +
                    std::to_string(arity));
}

void call(CommandContext& ctx) {
  // Minus one cast to size_t is the largest count there is, which leaves the upper end open. The
  // exact number is checked by operation, once the component is known.
  ctx.expectArgs(1, static_cast<std::size_t>(-1), "call OBJ.Component.Operation [ARGS...]");
  const MemberPath path = memberPath(ctx.args[0]);
  if (!path.component) {
    throw ScriptError("call needs OBJ.Component.Operation, not '" + ctx.args[0] + "'");
  }
  vx::Object& object = ctx.object(path.object);
  vx::Component& target = component(object, *path.component);
  // args[0] is the path, so "call Ship.Body.Push 3 4" has three arguments and an arity of 2.
  const vx::OperationInfo& op = operation(target, path.member, ctx.args.size() - 1);
  std::vector<vx::Value> arguments;
  for (std::size_t i = 0; i < op.parameters.size(); ++i) {
    // The index i + 1 skips the path. It stays in range because operation matched the parameter
    // count to the arguments given.
    arguments.push_back(readArgument(ctx.world, ctx.args[i + 1], op.parameters[i]));
  }
  // Opened once all the arguments are read, and alive until the function returns, so it spans the
  // call and the start of a routine.
  vx::OutsideScope outside(ctx.world,
                           vx::actionOn(vx::OutsideAction::Kind::Call, target, op.name, arguments));
  vx::Invocation result;
  try {
    result = op.call(target, arguments);
    // An operation that makes a routine only hands it back; the target component has to start it.
    // Doing so inside the try gives a failure to start the same message as a failed call.
    if (op.makesRoutine) target.startRoutine(std::move(result.routine), op.name);
  } catch (const std::exception& failure) {
    throw ScriptError(target.typeInfo().name + "." + op.name + " failed: " + failure.what());
  }
  // Only the routine was moved out of the invocation above, so its result is still there to print.
  if (op.result != vx::ValueKind::Void) {
    ctx.out << ctx.args[0] << " = " << vx::formatValue(result.result) << '\n';
  }
}

// Reads args[0] unchecked: enable and disable call expectArgs first.
vx::Component& namedComponent(const CommandContext& ctx) {
  const auto path = splitComponentPath(ctx.args[0]);
  if (!path) throw ScriptError("'" + ctx.args[0] + "' is not OBJ.Component");
  return component(ctx.object(path->object), path->component);
}

void add(CommandContext& ctx) {
  ctx.expectArgs(2, "add OBJ Component");
  vx::Object& object = ctx.object(ctx.args[0]);
  // A false answer from attach is reported as an unregistered type.
  if (!ctx.world.componentTypes().attach(object, ctx.args[1])) {
    throw ScriptError("no component type '" + ctx.args[1] + "' is registered");
  }
}

}  // namespace

void addMemberCommands(CommandTable& table) {
  table["add"] = add;
  table["get"] = get;
  table["set"] = set;
  table["call"] = call;
  // The object's own switch is set, the same one that "set OBJ.active" writes.
  table["activate"] = [](CommandContext& ctx) {
    ctx.expectArgs(1, "activate OBJ");
    ctx.object(ctx.args[0]).setActive(true);
  };
  table["deactivate"] = [](CommandContext& ctx) {
    ctx.expectArgs(1, "deactivate OBJ");
    ctx.object(ctx.args[0]).setActive(false);
  };
  table["enable"] = [](CommandContext& ctx) {
    ctx.expectArgs(1, "enable OBJ.Component");
    namedComponent(ctx).setEnabled(true);
  };
  table["disable"] = [](CommandContext& ctx) {
    ctx.expectArgs(1, "disable OBJ.Component");
    namedComponent(ctx).setEnabled(false);
  };
}

}  // namespace headless
