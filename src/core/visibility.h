// Showing and hiding the scene parts the ship keeps references to, any of which the scene may
// leave empty.
#pragma once

#include "platform/object.h"
#include "platform/ref.h"

namespace game {

inline void show(const vx::Ref<vx::Object>& object, bool visible) {
  if (object) object->setActive(visible);
}

}  // namespace game
