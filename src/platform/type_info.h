// What a component type shows to the console and to scene bindings: its name, its public fields
// (read and written as Values) and its public operations (called by name, with Value arguments).
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/routine.h"
#include "platform/value.h"

namespace vx {

class Component;
class Object;

// Old-to-new pairs of a template copy, so references inside a template follow into the copy.
class CloneMap {
 public:
  virtual ~CloneMap() = default;
  virtual Object* map(Object* original) const = 0;
  virtual Component* map(Component* original) const = 0;
};

struct FieldInfo {
  std::string name;
  ValueKind kind = ValueKind::Void;
  std::function<Value(const Component&)> get;
  // Empty for read-only fields.
  std::function<void(Component&, const Value&)> set;
  // Set for reference fields: points them into a template copy.
  std::function<void(Component&, const CloneMap&)> remap;
};

// The result of calling an operation: its return value, or the routine it made.
struct Invocation {
  Value result;
  Routine routine;
};

struct OperationInfo {
  std::string name;
  std::vector<ValueKind> parameters;
  ValueKind result = ValueKind::Void;
  bool makesRoutine = false;
  std::function<Invocation(Component&, std::span<const Value>)> call;
};

struct TypeInfo {
  std::string name;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;

  const FieldInfo* field(std::string_view fieldName) const;
  // The first operation of that name; with `arity`, the one taking that many arguments.
  const OperationInfo* operation(std::string_view opName,
                                 std::optional<std::size_t> arity = {}) const;
};

}  // namespace vx
