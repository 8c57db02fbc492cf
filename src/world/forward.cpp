/*
 * Moves its object every frame along its own -z at a fixed speed, which start replaces with a
 * random one only for objects tagged "OutBounds".
 */
#include "world/forward.h"

#include <cstdint>

#include "platform/object.h"
#include "platform/world.h"

namespace game {

namespace {
constexpr std::int32_t kSlowest = 8;
constexpr std::int32_t kFastest = 24;
constexpr float kSphereLife = 30;
}  // namespace

void Forward::start() {
  if (!object().compareTag("OutBounds")) return;
  speed = static_cast<float>(world().random().range(kSlowest, kFastest + 1));
  // At speed 8 a sphere covers 240 units before removal, at 24 it covers 720.
  if (object().name() == "Sphere(Clone)") world().destroy(object(), kSphereLife);
}

// It keeps going while the ship is dead.
void Forward::lateUpdate() {
  transform().translate(vx::kForward * (-speed * world().time().deltaTime));
}

void Forward::describe(vx::TypeBuilder<Forward>& t) {
  t.name("Forward").field("speed", &Forward::speed);
}

}  // namespace game
