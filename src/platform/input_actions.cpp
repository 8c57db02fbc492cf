/*
 * Announces actions from outside to the input's listener before carrying them out, and can carry
 * out a recorded one again. callFromOutside and setFromOutside describe the action by places, open
 * an OutsideScope, which tells the listener, and then run call or set. repeatAction turns the
 * places back into objects and components and reaches the same call and set without opening a
 * scope itself. Places are list positions, so a replay finds the same targets only while the lists
 * match those at recording.
 */
#include "platform/input_actions.h"

#include <exception>
#include <utility>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/type_info.h"
#include "platform/widgets.h"
#include "platform/world.h"

namespace vx {

int OutsideScope::depth_ = 0;

// The depth is static, so all worlds share it, and only the outermost scope is heard: an action
// set off inside another finds the depth at 1 and stays silent. It is raised even without a
// listener, to balance the destructor.
OutsideScope::OutsideScope(World& world, const OutsideAction& action) {
  if (depth_++ == 0 && world.input().listener) world.input().listener->heard(action);
}

OutsideScope::~OutsideScope() { --depth_; }

std::int64_t objectPlace(const World& world, const Object& object) {
  const std::vector<Object*> objects = world.objects();
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (objects[i] == &object) return static_cast<std::int64_t>(i);
  }
  return -1;
}

// Reverses objectPlace as long as the world's list has not changed. The range is checked before
// the cast, so -1 gives nullptr.
Object* objectAt(const World& world, std::int64_t place) {
  const std::vector<Object*> objects = world.objects();
  if (place < 0 || place >= static_cast<std::int64_t>(objects.size())) return nullptr;
  return objects[static_cast<std::size_t>(place)];
}

std::int32_t componentPlace(const Object& object, const Component& component) {
  const auto& components = object.components();
  for (std::size_t i = 0; i < components.size(); ++i) {
    if (components[i].get() == &component) return static_cast<std::int32_t>(i);
  }
  return -1;
}

// The places are looked up here, so build the action before its effects run: they may add or
// remove objects and shift the positions.
OutsideAction actionOn(OutsideAction::Kind kind, Component& component, std::string_view name,
                       std::vector<Value> values) {
  OutsideAction action;
  action.kind = kind;
  action.object = objectPlace(component.world(), component.object());
  action.component = componentPlace(component.object(), component);
  action.name = std::string(name);
  action.values = std::move(values);
  return action;
}

namespace {

// Every argument of the operation's kind: a replay from elsewhere may say anything.
bool fits(const std::vector<ValueKind>& kinds, const std::vector<Value>& values) {
  // Comparing the counts first lets the loop index both lists with i.
  if (kinds.size() != values.size()) return false;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (kindOf(values[i]) != kinds[i]) return false;
  }
  return true;
}

bool call(Component& component, std::string_view operation, const std::vector<Value>& arguments) {
  const OperationInfo* op = component.typeInfo().operation(operation, arguments.size());
  // The lookup goes by name and argument count only, so the kinds are checked here before the
  // operation gets the values.
  if (!op || !fits(op->parameters, arguments)) return false;
  Invocation result = op->call(component, arguments);
  if (op->makesRoutine) component.startRoutine(std::move(result.routine), std::string(operation));
  return true;
}

bool set(Component& component, std::string_view field, const Value& value) {
  const FieldInfo* info = component.typeInfo().field(field);
  // A field without a setter is refused like an unknown one, and the value must be of exactly the
  // field's kind.
  if (!info || !info->set || kindOf(value) != info->kind) return false;
  info->set(component, value);
  return true;
}

void repeat(World& world, const OutsideAction& action);
// No screen is wider or taller than this (a replay that says so is not believed).
constexpr int kLargestScreen = 1 << 15;

Component* componentAt(World& world, const OutsideAction& action) {
  Object* object = objectAt(world, action.object);
  if (!object || action.component < 0 ||
      action.component >= static_cast<std::int32_t>(object->components().size()))
    return nullptr;
  return object->components()[static_cast<std::size_t>(action.component)].get();
}

}  // namespace

bool callFromOutside(Component& component, std::string_view operation,
                     std::vector<Value> arguments) {
  // An unknown operation returns before the scope opens, so it is not heard. A known one given the
  // wrong kinds of argument is heard, yet still returns false.
  if (!component.typeInfo().operation(operation, arguments.size())) return false;
  // The action gets a copy of the arguments, which the call below still needs. The scope must stay
  // open until that call returns, or actions it sets off would be heard as well.
  OutsideScope scope(component.world(),
                     actionOn(OutsideAction::Kind::Call, component, operation, arguments));
  return call(component, operation, arguments);
}

bool setFromOutside(Component& component, std::string_view field, Value value) {
  const FieldInfo* info = component.typeInfo().field(field);
  if (!info || !info->set) return false;
  OutsideScope scope(component.world(),
                     actionOn(OutsideAction::Kind::Set, component, field, {value}));
  return set(component, field, value);
}

void repeatAction(World& world, const OutsideAction& action) {
  // An operation that threw when it was recorded throws again; the console went on then.
  try {
    repeat(world, action);
  } catch (const std::exception&) {
  }
}

namespace {

void repeat(World& world, const OutsideAction& action) {
  using Kind = OutsideAction::Kind;
  switch (action.kind) {
    case Kind::PointerDown:
    case Kind::PointerUp:
    case Kind::PointerDrag: {
      Object* widget = objectAt(world, action.object);
      if (!widget) return;
      if (action.kind == Kind::PointerDown) pointerDown(*widget);
      if (action.kind == Kind::PointerUp) pointerUp(*widget);
      if (action.kind == Kind::PointerDrag) pointerDrag(*widget, action.within);
      return;
    }
    case Kind::Click:
      // The cast passes a null component through, so a bad place and a component that is not a
      // Button are both ignored.
      if (auto* button = dynamic_cast<Button*>(componentAt(world, action))) button->click();
      return;
    case Kind::Call:
      if (Component* component = componentAt(world, action))
        call(*component, action.name, action.values);
      return;
    case Kind::Set:
      // The list must be tested first, because front() on an empty vector is undefined.
      if (Component* component = componentAt(world, action); component && !action.values.empty())
        set(*component, action.name, action.values.front());
      return;
    case Kind::Resize:
      // Each side may be 1 to 32768; a side of 0 or 32769 leaves the screen as it is.
      if (action.width > 0 && action.height > 0 && action.width <= kLargestScreen &&
          action.height <= kLargestScreen)
        world.resizeScreen(action.width, action.height);
      return;
  }
}

}  // namespace

}  // namespace vx
