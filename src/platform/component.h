// The base of every behaviour attached to a scene object: its place in the object, its switch,
// the hooks the engine calls at each phase of the frame, and its routines and delayed calls.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/math.h"
#include "platform/ref.h"
#include "platform/routine.h"

namespace vx {

class Collider;
class Object;
class Overlay;
class Transform;
class World;
struct TypeInfo;

using RoutineId = std::uint64_t;

// The per-frame hooks a component type overrides; the world walks only those who care.
enum Phase : std::uint8_t { kFixedPhase = 1, kUpdatePhase = 2, kLatePhase = 4, kOverlayPhase = 8 };
inline constexpr std::uint8_t kEveryPhase = kFixedPhase | kUpdatePhase | kLatePhase | kOverlayPhase;

class Component : public Tracked {
 public:
  Component() = default;
  // A copy (from a template) belongs to no object yet and has not been set up.
  Component(const Component& other)
      : Tracked(other),
        enabled_(other.enabled_),
        phases_(other.phases_),
        hearsPointer_(other.hearsPointer_) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  Object& object() const { return *object_; }
  Transform& transform() const;
  World& world() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled, and its object active in the hierarchy.
  bool isActiveAndEnabled() const;
  // Whether its type has pointer hooks of its own (see hearsPointerOf).
  bool hearsPointer() const { return hearsPointer_; }

  virtual const TypeInfo& typeInfo() const = 0;
  virtual std::unique_ptr<Component> clone() const = 0;

  // Starts a routine with this component as its host. A routine runs until it ends, it is
  // stopped, its host or the component whose operation it is goes away, or the host's object is
  // deactivated. It runs at once up to its first wait.
  RoutineId startRoutine(Routine routine, std::string name = {});
  // Starts this component's operation `operation` (a routine taking no arguments) by name.
  RoutineId startRoutine(std::string_view operation);
  // Stops the routines of this host that were started under that name.
  void stopRoutine(std::string_view name);
  void stopAllRoutines();
  // Runs this component's operation `operation` (taking no arguments) once, `delay` seconds of
  // scaled time from now. An unknown operation throws std::invalid_argument at once.
  void invoke(std::string_view operation, float delay);

  // The engine's hooks, in the order of the frame (see World::frame).
  virtual void awake() {}  // when the object first exists and is active, even if switched off
  virtual void start() {}  // once, before the first step in which it is active and enabled
  virtual void fixedUpdate() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onTriggerStay(Collider& /*other*/) {}
  virtual void onCollisionEnter(Collider& /*other*/) {}
  virtual void onOverlay(Overlay& /*overlay*/) {}
  virtual void onPointerDown() {}
  virtual void onPointerUp() {}
  // While a pointer that went down on the widget stays down: where it is, as a fraction of the
  // widget's rectangle from its top left (outside 0 to 1 once it has left the widget).
  virtual void onPointerDrag(Vec2 /*within*/) {}
  virtual void onScreenResize() {}
  virtual void onDestroy() {}
  virtual void onApplicationQuit() {}

 protected:
  // Set by a concrete type from the hooks it overrides (see phasesOf and hearsPointerOf).
  void setPhases(std::uint8_t phases) { phases_ = phases; }
  void setHearsPointer(bool hears) { hearsPointer_ = hears; }

 private:
  friend class Object;
  friend class World;

  Object* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool removed_ = false;
  std::uint8_t phases_ = kEveryPhase;
  bool hearsPointer_ = true;
};

// Which per-frame hooks T overrides: the address of a hook T does not redeclare has the type of
// the base's member, which the compiler tells apart from T's own.
template <class T>
constexpr std::uint8_t phasesOf() {
  std::uint8_t phases = 0;
  if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>)
    phases |= kFixedPhase;
  if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)()>)
    phases |= kUpdatePhase;
  if constexpr (!std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>)
    phases |= kLatePhase;
  if constexpr (!std::is_same_v<decltype(&T::onOverlay), void (Component::*)(Overlay&)>)
    phases |= kOverlayPhase;
  return phases;
}

// Whether T overrides a pointer hook, as a hold button or a joystick does. A sound or a script
// on a widget does not, and the pointer passes through it.
template <class T>
constexpr bool hearsPointerOf() {
  return !std::is_same_v<decltype(&T::onPointerDown), void (Component::*)()> ||
         !std::is_same_v<decltype(&T::onPointerUp), void (Component::*)()> ||
         !std::is_same_v<decltype(&T::onPointerDrag), void (Component::*)(Vec2)>;
}

// Finds the first component of `object` for which `matches` holds (nullptr if none).
Component* findComponent(const Object* object, bool (*matches)(const Component*));
// The object of a component as a reference (empty for nullptr).
Ref<Object> objectOf(const Component* component);
// A reference to an object, for code that sees Object only declared.
Ref<Object> refTo(Object* object);

}  // namespace vx
