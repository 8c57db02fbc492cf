/*
 * Finds a type's fields and operations by name in a linear scan where the first match wins. The
 * returned pointers reach into the vectors, so changing those can invalidate them.
 */
#include "platform/type_info.h"

namespace vx {

const FieldInfo* TypeInfo::field(std::string_view fieldName) const {
  for (const FieldInfo& f : fields) {
    if (f.name == fieldName) return &f;
  }
  return nullptr;
}

const OperationInfo* TypeInfo::operation(std::string_view opName,
                                         std::optional<std::size_t> arity) const {
  for (const OperationInfo& op : operations) {
    if (op.name == opName && (!arity || op.parameters.size() == *arity)) return &op;
  }
  return nullptr;
}

}  // namespace vx
