/*
 * Attaches components by running the maker stored under a name.
 */
#include "platform/component_types.h"

namespace vx {

Component* ComponentTypes::attach(Object& object, std::string_view name) const {
  // The map's transparent comparator spares building a string here.
  const auto found = makers_.find(name);
  return found == makers_.end() ? nullptr : &found->second(object);
}

}  // namespace vx
