// The player's two volumes, music and effects, 0 to 100, kept in the store under keys of their
// own so every later start plays at them; a player who never moved them hears everything at full.
#pragma once

#include <cstdint>
#include <string_view>

namespace vx {
class SettingsStore;
class Sound;
}  // namespace vx

namespace game {

inline constexpr std::string_view kMusicVolumeKey = "music_volume";
inline constexpr std::string_view kEffectsVolumeKey = "effects_volume";
inline constexpr std::int32_t kFullVolume = 100;

enum class VolumeKind { Music, Effects };

std::string_view volumeKey(VolumeKind kind);
// The stored volume, 0 to 100 (a value out of range, written by hand, is brought into it).
std::int32_t storedVolume(const vx::SettingsStore& store, VolumeKind kind);
// Stores `percent`, brought into 0 to 100; returns what was stored.
std::int32_t storeVolume(vx::SettingsStore& store, VolumeKind kind, std::int32_t percent);
// The loudness a volume stands for: the square of its fraction, so that equal steps of the
// slider sound like equal steps.
float volumeGain(std::int32_t percent);
// Sets the sound model's music or effects gain to the volume's.
void applyVolume(vx::Sound& sound, VolumeKind kind, std::int32_t percent);
// Both stored volumes into the sound model, as the scene starts.
void applyStoredVolumes(const vx::SettingsStore& store, vx::Sound& sound);

}  // namespace game
