// Component types by their registered names, so a component can be attached by name (the
// console's `add`), including one that no scene uses.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/behaviour.h"
#include "platform/object.h"

namespace vx {

class ComponentTypes {
 public:
  template <class T>
  void add() {
    makers_.insert_or_assign(typeOf<T>().name,
                             [](Object& object) -> Component& { return object.add<T>(); });
  }
  bool known(std::string_view name) const { return makers_.count(name) > 0; }
  // Attaches a new component of that type; nothing, and null, when the name is unknown.
  Component* attach(Object& object, std::string_view name) const;

 private:
  std::map<std::string, std::function<Component&(Object&)>, std::less<>> makers_;
};

}  // namespace vx
