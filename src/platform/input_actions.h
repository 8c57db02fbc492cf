// What a front end does to the game between frames besides setting the input's state: a press
// on a widget, an operation called or a field written from outside (the menus' keys, a pause
// when the window loses focus, the autopilot's taps). Each goes through one of these calls, so
// a listener on the input (a replay's recorder) hears all of them and can do them again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/value.h"

namespace vx {

class Component;
class Object;
class World;

struct OutsideAction {
  enum class Kind : std::uint8_t { PointerDown, PointerUp, PointerDrag, Click, Call, Set, Resize };
  Kind kind = Kind::Click;
  // The object by its place among the world's live objects, and the component by its place on
  // the object: both come out the same when the same run is played again.
  std::int64_t object = -1;
  std::int32_t component = -1;
  std::string name;           // the operation or the field
  std::vector<Value> values;  // the arguments, or the field's value
  Vec2 within{0, 0};          // where a drag is, from (0, 0) to (1, 1) across the widget
  int width = 0, height = 0;  // a resize
};

class InputListener {
 public:
  virtual ~InputListener() = default;
  virtual void heard(const OutsideAction& action) = 0;
};

// Calls a registered operation of `component` from outside; one that makes a routine starts it.
// Returns false when there is no such operation.
bool callFromOutside(Component& component, std::string_view operation,
                     std::vector<Value> arguments = {});
// Writes a registered field of `component` from outside; false when there is no such field.
bool setFromOutside(Component& component, std::string_view field, Value value);

// The action of calling (or writing) `name` on `component`, for OutsideScope.
OutsideAction actionOn(OutsideAction::Kind kind, Component& component, std::string_view name,
                       std::vector<Value> values);

// Tells the world's listener, unless the game itself is acting (inside a frame, or inside an
// action already heard). Returns whether the action is an outside one; the caller brackets the
// action's effects with the returned scope so that what it sets off is not heard twice.
class OutsideScope {
 public:
  OutsideScope(World& world, const OutsideAction& action);
  ~OutsideScope();
  OutsideScope(const OutsideScope&) = delete;
  OutsideScope& operator=(const OutsideScope&) = delete;

 private:
  static int depth_;
};

// The place of `object` among the world's live objects, or -1; and back again (nullptr when the
// place is empty).
std::int64_t objectPlace(const World& world, const Object& object);
Object* objectAt(const World& world, std::int64_t place);
std::int32_t componentPlace(const Object& object, const Component& component);

// Does a heard action again (a replay).
void repeatAction(World& world, const OutsideAction& action);

}  // namespace vx
