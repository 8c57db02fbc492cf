// The aiming marker.
#include "presentation/aimscript.h"

#include "platform/collider.h"
#include "platform/object.h"

namespace game {

namespace {
void setDepth(vx::Transform& t, float z) {
  const vx::Vec3 at = t.position();
  t.setPosition({at.x, at.y, z});
}
}  // namespace

void aimscript::lateUpdate() {
  // Reapplied in each late phase, so changes of depth made in update() do not last before the
  // first touch.
  if (!hasTriggered) setDepth(transform(), kRestingDepth);
}

void aimscript::onTriggerStay(vx::Collider& other) {
  hasTriggered = true;
  // Copied again at each call, so the marker follows a volume that moves while they overlap.
  setDepth(transform(), other.object().transform().position().z);
}

void aimscript::describe(vx::TypeBuilder<aimscript>& t) {
  t.name("aimscript").field("hasTriggered", &aimscript::hasTriggered);
}

}  // namespace game
