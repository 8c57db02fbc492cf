// The power-up pickups as the scene builds them: one template per kind, each with its own look,
// bearing the bare name by which the ship recognises it.
#pragma once

#include <vector>

#include "platform/ref.h"

namespace vx {
class Object;
class World;
}  // namespace vx

namespace game {

std::vector<vx::Ref<vx::Object>> buildPickups(vx::World& world);

}  // namespace game
