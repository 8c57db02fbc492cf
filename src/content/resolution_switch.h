// The settings screen's choice of resolution for the 3D scene: AUTO lets the front end lower it
// while the frames come late (the interface always stays at full resolution), FULL keeps every
// pixel. Stored under a key of its own; a player who never touched it gets AUTO.
#pragma once

#include <string_view>

#include "platform/behaviour.h"

namespace vx {
class SettingsStore;
}

namespace game {

inline constexpr std::string_view kResolutionKey = "scene_resolution_auto";  // 1 auto, 0 full
bool autoResolutionOn(const vx::SettingsStore& store);

class ResolutionSwitch : public vx::Behaviour<ResolutionSwitch> {
 public:
  bool automatic = true;  // as stored, read at set-up

  void start() override;
  void Toggle();
  static void describe(vx::TypeBuilder<ResolutionSwitch>& t);
};

}  // namespace game
