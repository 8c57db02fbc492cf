// What the player feels of a run, where the device can vibrate: a short buzz for a hit taken, a
// long one when the ship is lost and a rattle for the bomb, unless switched off in the settings.
// It rides on the ship and only watches it: what hits, kills and bombs do is the ship's business.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/behaviour.h"

namespace vx {
class SettingsStore;
class World;
}  // namespace vx

namespace game {

// The stored switch (1 on, 0 off); a player who never touched it feels the run.
inline constexpr std::string_view kVibrationKey = "vibration";
bool vibrationOn(const vx::SettingsStore& store);

// Milliseconds on, off, on ...
inline constexpr std::array<int, 1> kHitBuzz = {40};
inline constexpr std::array<int, 1> kDeathBuzz = {400};
inline constexpr std::array<int, 5> kBombBuzz = {70, 40, 70, 40, 160};

class ShipVibration : public vx::Behaviour<ShipVibration> {
 public:
  void lateUpdate() override;
  static void describe(vx::TypeBuilder<ShipVibration>& t);

 private:
  template <std::size_t N>
  void buzz(const std::array<int, N>& pattern);
  float health_ = 0;
  std::int32_t bombs_ = 0;
  bool dead_ = true;  // as the ship is before its run begins
};

// Puts the vibration on the scene's ship, where the device can vibrate; elsewhere the scene is
// left as it is.
void buildShipVibration(vx::World& world);

}  // namespace game
