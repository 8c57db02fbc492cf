// Plays what the game's sound model records: one-shots as they happen, the looping source that is
// playing as the music, the listener switch, the master volume, the effects switch and the
// player's music and effects volumes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace vx {
class AudioDevice;
class World;
}  // namespace vx

namespace vx {

class AudioBridge {
 public:
  // `device` may be null (muted): then nothing is played, but the record is still followed.
  explicit AudioBridge(vx::AudioDevice* device) : device_(device) {}

  // Once a frame, after the game's frame.
  void update(vx::World& world);
  // The clip of the music now asked for ("" for none).
  const std::string& music() const { return music_; }

 private:
  vx::AudioDevice* device_;
  std::size_t cursor_ = 0;
  std::string music_;
  std::optional<bool> listenerOn_;
  std::optional<float> masterVolume_;
  std::optional<float> musicVolume_;
  std::optional<bool> effectsOn_;
};

}  // namespace vx
