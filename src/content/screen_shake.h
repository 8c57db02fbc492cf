// A short shake of the picture when a bomb goes off and when the ship dies, unless the player has
// switched it off in the settings. It rides on the main camera and moves only what is drawn.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/behaviour.h"
#include "platform/math.h"

namespace vx {
class SettingsStore;
}

namespace game {

// The stored switch (1 on, 0 off); a player who never touched it gets the shake.
inline constexpr std::string_view kScreenShakeKey = "screen_shake";
bool screenShakeOn(const vx::SettingsStore& store);

// How far the picture is moved `since` seconds into a shake of `seconds` and `strength` world
// units: a rattle that dies away, nothing once it is over.
vx::Vec3 shakeOffset(float since, float seconds, float strength);

class ScreenShake : public vx::Behaviour<ScreenShake> {
 public:
  float bombStrength = 12;  // enough to be seen on a phone's small picture
  float deathStrength = 10;
  float seconds = 0.45f;  // of real time: the death's shake carries on while the world stands still

  void lateUpdate() override;
  static void describe(vx::TypeBuilder<ScreenShake>& t);

 private:
  void begin(float strength);
  float since_ = -1;  // into the current shake; below 0 when still
  float strength_ = 0;
  std::int32_t bombs_ = -1;
  bool dead_ = true;
};

}  // namespace game
