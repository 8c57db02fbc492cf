/*
 * Keeps the percentage, the store, the sound and the drawn bar in step. Steps and drags go through
 * set(), which writes outward from the slider, while load() brings the stored value in and has to
 * run first.
 */
#include "content/volume_slider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/settings_store.h"
#include "platform/world.h"

namespace game {

void VolumeSlider::load() {
  percent = storedVolume(world().settings(), kind);
  applyVolume(world().sound(), kind, percent);
  show();
}

void VolumeSlider::set(std::int32_t value) {
  const std::int32_t kept = std::clamp(value, 0, kFullVolume);
  // An unchanged figure, common while dragging, costs no store write. Before load() percent is
  // 100, so set(100) would leave a stored 30 in place.
  if (kept == percent) return;
  percent = storeVolume(world().settings(), kind, kept);
  applyVolume(world().sound(), kind, percent);
  show();
}

void VolumeSlider::Quieter() {
  set(percent - kStep);
  world().settings().flush();
}

void VolumeSlider::Louder() {
  set(percent + kStep);
  world().settings().flush();
}

// A position of 0.456 along the bar rounds to 46, and one past either end gives 0 or 100. Flushing
// waits for onPointerUp.
void VolumeSlider::onPointerDrag(vx::Vec2 within) {
  set(static_cast<std::int32_t>(std::lround(std::clamp(within.x, 0.0f, 1.0f) * kFullVolume)));
}

void VolumeSlider::onPointerUp() { world().settings().flush(); }

void VolumeSlider::show() {
  if (fill) fill->fillAmount = static_cast<float>(percent) / kFullVolume;
  if (readout) readout->text = std::to_string(percent);
}

void VolumeSlider::describe(vx::TypeBuilder<VolumeSlider>& t) {
  t.name("VolumeSlider")
      .field("percent", &VolumeSlider::percent)
      .field("fill", &VolumeSlider::fill)
      .field("readout", &VolumeSlider::readout)
      .op("Quieter", &VolumeSlider::Quieter)
      .op("Louder", &VolumeSlider::Louder);
}

}  // namespace game
