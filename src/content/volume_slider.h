// A volume slider of the settings screen: a bar that follows the pointer dragged along it, with a
// step down and a step up beside it for the keys and the pad. Every change is heard at once and
// kept in the store; the store is flushed when the pointer lets go or a step is taken.
#pragma once

#include <cstdint>

#include "content/volume_settings.h"
#include "platform/behaviour.h"
#include "platform/widgets.h"

namespace game {

class VolumeSlider : public vx::Behaviour<VolumeSlider> {
 public:
  static constexpr std::int32_t kStep = 10;

  VolumeKind kind = VolumeKind::Music;
  std::int32_t percent = kFullVolume;
  vx::Ref<vx::Image> fill;  // the bar's filled part, as long as the volume
  vx::Ref<vx::Text> readout;

  // Takes the stored volume and applies it (the scene's start, and tests).
  void load();
  void set(std::int32_t value);
  void Quieter();
  void Louder();
  void onPointerDrag(vx::Vec2 within) override;
  void onPointerUp() override;
  static void describe(vx::TypeBuilder<VolumeSlider>& t);

 private:
  void show();
};

}  // namespace game
