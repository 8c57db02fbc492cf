/*
 * Runs a timer from the moment the bomb count drops and turns it into the glare's opacity,
 * switching the glare off when that is zero.
 */
#include "content/bomb_flash.h"

#include "platform/object.h"
#include "platform/world.h"

namespace game {

float flashStrength(float since, float seconds, float peak) {
  if (since < 0 || seconds <= 0 || since >= seconds) return 0;
  // Squared, so the light drops fastest at first: halfway through, a peak of 0.75 is down to 0.75
  // * 0.25, about 0.19.
  const float left = 1 - since / seconds;
  return peak * left * left;
}

void BombFlash::start() {
  if (vx::Object* ship = world().findWithTag("Player")) ship_ = ship->get<Player>();
}

void BombFlash::lateUpdate() {
  if (ship_ && signal_.wentOff(*ship_)) since_ = 0;
  // Worked out before the timer moves on, so the frame that sees the bomb shows the full peak.
  const float strength = flashStrength(since_, seconds, peak);
  if (since_ >= 0) {
    since_ += world().time().unscaledDeltaTime;
    if (since_ >= seconds) since_ = -1;
  }
  if (!glare) return;
  vx::Object& shown = glare->object();
  if (shown.activeSelf() != (strength > 0)) shown.setActive(strength > 0);
  glare->color.a = strength;
}

void BombFlash::describe(vx::TypeBuilder<BombFlash>& t) {
  t.name("BombFlash")
      .field("glare", &BombFlash::glare)
      .field("peak", &BombFlash::peak)
      .field("seconds", &BombFlash::seconds);
}

void buildBombFlash(vx::World& world) {
  vx::Object& holder = world.create("BombFlash");
  holder.add<vx::UiRect>().stretch = true;
  vx::Object& light = world.create("Glare", &holder);
  light.add<vx::UiRect>().stretch = true;
  auto& glare = light.add<vx::Image>();
  glare.sprite = "";
  glare.color = vx::Color::fromBytes(255, 236, 205, 0);
  glare.blocksPointer = false;
  light.setActive(false);
  // The component sits on the holder, which stays active while the glare itself is switched off.
  holder.add<BombFlash>().glare = glare;
}

}  // namespace game
