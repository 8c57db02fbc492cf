// Names the controls of the device in use wherever the interface teaches them: the How To
// screen, the control choice, the first game's steering hints and pointers, and (on a desktop)
// the key of each on-screen button. Which device it is, the front end states in the engine's
// input; when it states nothing, nothing is added.
#pragma once

#include <string_view>
#include <vector>

#include "platform/input.h"

namespace vx {
class World;
}

namespace game {

// One line of the How To screen's list of controls: what it does, and how.
struct ControlLine {
  std::string_view action;
  std::string_view how;
};

// The list of controls for that kind of device (empty when it is unstated).
std::vector<ControlLine> controlLines(vx::DeviceControls controls);

void buildDeviceControlNames(vx::World& world);

}  // namespace game
