// A row of the settings screen for one volume: its caption, a step down, the slider's bar with
// the figure on it, and a step up.
#pragma once

#include <string>

#include "content/volume_settings.h"
#include "content/widget_kit.h"

namespace vx {
class Object;
class World;
}  // namespace vx

namespace game {

class VolumeSlider;

VolumeSlider& volumeRow(vx::World& world, std::string name, vx::Object& parent,
                        const kit::Place& place, VolumeKind kind, std::string caption);

}  // namespace game
