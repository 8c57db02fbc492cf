/*
 * Missile hits lower a private health value, which is copied to the bar's fill every frame. When
 * it runs out, the bar is hidden, the island removed and an explosion copied in its place.
 */
#include "world/jet_island_script.h"

#include "platform/collider.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

namespace {
constexpr float kMissileDamage = 0.1f;

void hide(const vx::Ref<vx::Object>& object) {
  if (object) object->setActive(false);
}
}  // namespace

void JetIslandScript::start() {
  Health = 1;
  hide(HeathMeter);
}

void JetIslandScript::lateUpdate() {
  if (Health_Fill) Health_Fill->fillAmount = Health;
}

void JetIslandScript::onCollisionEnter(vx::Collider& other) {
  if (!other.object().compareTag("Missile")) return;
  Health -= kMissileDamage;
  // Steps of 0.1 are not exact in floating point, so the test is for health above 0, not for
  // equality with it.
  if (Health > 0) return;
  hide(HeathMeter);
  world().destroy(object());
  if (Explosion) {
    world().instantiate(*Explosion, transform().position(), vx::identityRotation());
    // The template is switched off only after the copy is made, so the copy does not start
    // switched off because of this call.
    Explosion->setActive(false);
  }
}

void JetIslandScript::describe(vx::TypeBuilder<JetIslandScript>& t) {
  t.name("JetIslandScript")
      .field("Health_Fill", &JetIslandScript::Health_Fill)
      .field("Explosion", &JetIslandScript::Explosion)
      .field("HeathMeter", &JetIslandScript::HeathMeter);
}

}  // namespace game
