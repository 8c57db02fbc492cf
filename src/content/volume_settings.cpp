/*
 * Moves volumes between the settings store and the sound model, clamping to 0 to 100 when reading,
 * when writing and again when turning a percentage into a gain.
 */
#include "content/volume_settings.h"

#include <algorithm>

#include "platform/settings_store.h"
#include "platform/sound.h"

namespace game {

std::string_view volumeKey(VolumeKind kind) {
  return kind == VolumeKind::Music ? kMusicVolumeKey : kEffectsVolumeKey;
}

std::int32_t storedVolume(const vx::SettingsStore& store, VolumeKind kind) {
  return std::clamp(store.getInt(volumeKey(kind), kFullVolume), 0, kFullVolume);
}

std::int32_t storeVolume(vx::SettingsStore& store, VolumeKind kind, std::int32_t percent) {
  const std::int32_t kept = std::clamp(percent, 0, kFullVolume);
  store.setInt(volumeKey(kind), kept);
  return kept;
}

float volumeGain(std::int32_t percent) {
  // The cast comes before the division, as whole-number division would give 0 for everything below
  // 100. A volume of 50 gives 0.5 squared, a gain of 0.25.
  const float fraction = static_cast<float>(std::clamp(percent, 0, kFullVolume)) / kFullVolume;
  return fraction * fraction;
}

void applyVolume(vx::Sound& sound, VolumeKind kind, std::int32_t percent) {
  (kind == VolumeKind::Music ? sound.musicVolume : sound.effectsVolume) = volumeGain(percent);
}

void applyStoredVolumes(const vx::SettingsStore& store, vx::Sound& sound) {
  for (VolumeKind kind : {VolumeKind::Music, VolumeKind::Effects})
    applyVolume(sound, kind, storedVolume(store, kind));
}

}  // namespace game
