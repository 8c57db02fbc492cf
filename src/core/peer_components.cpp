// Lookups and member access by registered name, for the components of other parts.
#include "core/peer_components.h"

#include "platform/component.h"
#include "platform/object.h"
#include "platform/type_info.h"
#include "platform/world.h"

namespace game::peers {

vx::Component* named(const vx::Object& object, std::string_view typeName) {
  return object.componentNamed(typeName);
}

vx::Component* findNamed(const vx::World& world, std::string_view typeName) {
  for (vx::Object* object : world.objects()) {
    // Objects that are switched off or already marked for removal are passed over, so a caller is
    // not handed a component that is about to go.
    if (!object->activeInHierarchy() || object->destroyRequested()) continue;
    if (vx::Component* found = object->componentNamed(typeName)) return found;
  }
  return nullptr;
}

vx::Component* offering(const vx::Object& object, std::string_view operation, std::size_t arity) {
  for (const auto& component : object.components()) {
    // The object keeps ownership of the component; the caller only borrows the pointer.
    if (component->typeInfo().operation(operation, arity)) return component.get();
  }
  return nullptr;
}

std::optional<vx::Value> get(const vx::Component* component, std::string_view field) {
  if (!component) return std::nullopt;
  const vx::FieldInfo* info = component->typeInfo().field(field);
  // A missing component, an unknown name and a field without a getter all give the same empty
  // result.
  if (!info || !info->get) return std::nullopt;
  return info->get(*component);
}

bool set(vx::Component* component, std::string_view field, const vx::Value& value) {
  if (!component) return false;
  const vx::FieldInfo* info = component->typeInfo().field(field);
  // The value's kind must equal the field's: nothing is converted, and on a mismatch the field
  // keeps its old value.
  if (!info || !info->set || info->kind != vx::kindOf(value)) return false;
  info->set(*component, value);
  return true;
}

bool call(vx::Component* component, std::string_view operation,
          std::span<const vx::Value> arguments) {
  if (!component) return false;
  const vx::OperationInfo* info = component->typeInfo().operation(operation, arguments.size());
  // A routine is refused here rather than run as a plain call. The size test also keeps the index
  // into parameters below within range.
  if (!info || info->makesRoutine || info->parameters.size() != arguments.size()) return false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    // Each kind is checked before the call, so one wrong argument means the operation does not run
    // at all.
    if (info->parameters[i] != vx::kindOf(arguments[i])) return false;
  }
  info->call(*component, arguments);
  return true;
}

}  // namespace game::peers
