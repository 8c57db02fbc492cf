/*
 * Passes a component's requests on to its object and its world: routines and delayed calls go to
 * the world's scheduler with the component as host. Operations are looked up by name in the type
 * information, and a failed lookup is logged, then thrown. Calls that reach for the world or the
 * transform dereference object_, so they need a component already attached.
 */
#include "platform/component.h"

#include <stdexcept>
#include <string>

#include "platform/object.h"
#include "platform/type_info.h"
#include "platform/world.h"

namespace vx {

Transform& Component::transform() const { return object_->transform(); }
World& Component::world() const { return object_->world(); }

bool Component::isActiveAndEnabled() const {
  // A fresh copy has no object yet, hence the null test before object_ is used.
  return enabled_ && object_ && object_->activeInHierarchy() && !object_->isTemplate();
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before awake, or under an inactive object, only the flag changes; a fresh copy stops at
  // awoken_, before its null object_ is read.
  if (!awoken_ || !object_->activeInHierarchy()) return;
  if (enabled) {
    onEnable();
  } else {
    onDisable();
  }
}

RoutineId Component::startRoutine(Routine routine, std::string name) {
  return world().scheduler().start(*this, std::move(routine), std::move(name));
}

RoutineId Component::startRoutine(std::string_view operation) {
  const OperationInfo* op = typeInfo().operation(operation, 0);
  // An operation that exists but makes no routine is refused too.
  if (!op || !op->makesRoutine) {
    const std::string message =
        typeInfo().name + " has no routine named \"" + std::string(operation) + "\"";
    world().log().error(message);
    throw std::invalid_argument(message);
  }
  // The routine is filed under the operation's name, which stopRoutine takes.
  return startRoutine(std::move(op->call(*this, {}).routine), std::string(operation));
}

void Component::stopRoutine(std::string_view name) { world().scheduler().stop(*this, name); }
void Component::stopAllRoutines() { world().scheduler().stopAll(*this); }

void Component::invoke(std::string_view operation, float delay) {
  const OperationInfo* op = typeInfo().operation(operation, 0);
  if (!op) {
    const std::string message = typeInfo().name + " has no operation named \"" +
                                std::string(operation) + "\" to call later";
    world().log().error(message);
    throw std::invalid_argument(message);
  }
  world().scheduler().invoke(*this, *op, delay);
}

Component* findComponent(const Object* object, bool (*matches)(const Component*)) {
  if (!object) return nullptr;
  for (const auto& component : object->components()) {
    if (matches(component.get())) return component.get();
  }
  return nullptr;
}

Ref<Object> refTo(Object* object) { return Ref<Object>(object); }

Ref<Object> objectOf(const Component* component) {
  return component ? Ref<Object>(&component->object()) : Ref<Object>();
}

}  // namespace vx
