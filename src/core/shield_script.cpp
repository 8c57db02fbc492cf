/*
 * Each frame slides the object along its own local backward axis, so turning the object also turns
 * its path.
 */
#include "core/shield_script.h"

#include "platform/math.h"
#include "platform/transform.h"
#include "platform/world.h"

namespace game {

void ShieldScript::update() {
  transform().translate(vx::kForward * (-speed * world().time().deltaTime), vx::Space::Self);
}

void ShieldScript::describe(vx::TypeBuilder<ShieldScript>& t) {
  t.name("ShieldScript").field("speed", &ShieldScript::speed);
}

}  // namespace game
