// Finding the scene's objects by name in tests: hidden panels and screens included, or only what
// is shown.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/object.h"
#include "platform/world.h"

namespace vx::testing {

// Any live object of that name, shown or hidden; a failure (and a stand-in) when there is none.
inline vx::Object& named(vx::World& world, const std::string& name) {
  for (vx::Object* object : world.objects()) {
    if (object->name() == name) return *object;
  }
  ADD_FAILURE() << "no object " << name;
  return world.create(name);
}

// The shown object of that name (several screens have one of the same name), or nullptr.
inline vx::Object* shownNamed(const vx::World& world, std::string_view name) {
  for (vx::Object* object : world.objects()) {
    if (object->name() == name && object->activeInHierarchy()) return object;
  }
  return nullptr;
}

}  // namespace vx::testing
