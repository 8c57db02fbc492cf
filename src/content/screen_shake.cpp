/*
 * Compares the ship's bomb count and dead flag with the values kept from the previous frame, and a
 * drop or a death starts a timer. The timer feeds a fading offset that is written to the camera on
 * every late update, so a finished shake also puts the picture back to zero.
 */
#include "content/screen_shake.h"

#include <cmath>

#include "core/player.h"
#include "platform/camera.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

bool screenShakeOn(const vx::SettingsStore& store) { return store.getInt(kScreenShakeKey, 1) != 0; }

vx::Vec3 shakeOffset(float since, float seconds, float strength) {
  if (since < 0 || seconds <= 0 || since >= seconds) return {0, 0, 0};
  // Squaring makes the fade steep: halfway through, a strength of 7 is down to 7 * 0.25 = 1.75.
  const float left = 1 - since / seconds;
  const float amplitude = strength * left * left;
  // Two unrelated rattles, so the picture does not swing along one line.
  return {amplitude * std::sin(since * 83.0f), amplitude * std::sin(since * 61.0f + 1.3f), 0};
}

// The setting is read only here, so a shake already running plays out. A new one replaces it.
void ScreenShake::begin(float strength) {
  if (!screenShakeOn(world().settings())) return;
  since_ = 0;
  strength_ = strength;
}

void ScreenShake::lateUpdate() {
  if (const vx::Object* ship = world().findWithTag("Player")) {
    if (const auto* player = ship->get<Player>()) {
      // A bomb is the only thing that takes one away while the ship flies.
      if (!player->dead && bombs_ >= 0 && player->NoOfBombs < bombs_) begin(bombStrength);
      if (player->dead && !dead_) begin(deathStrength);
      bombs_ = player->NoOfBombs;
      dead_ = player->dead;
    }
  }
  auto* camera = object().get<vx::Camera>();
  if (!camera) return;
  if (since_ >= 0) {
    since_ += world().time().unscaledDeltaTime;
    if (since_ >= seconds) since_ = -1;
  }
  camera->shake = shakeOffset(since_, seconds, strength_);
}

void ScreenShake::describe(vx::TypeBuilder<ScreenShake>& t) {
  t.name("ScreenShake")
      .field("bombStrength", &ScreenShake::bombStrength)
      .field("deathStrength", &ScreenShake::deathStrength)
      .field("seconds", &ScreenShake::seconds);
}

}  // namespace game
