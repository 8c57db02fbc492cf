// The sound output: plays the game's synthesised clips through OpenAL, or does nothing at all when
// the machine has no sound device, so callers never have to check.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace vx {

class AudioDevice {
 public:
  using LogFn = std::function<void(std::string_view)>;

  // The default output device; a silent device (and one log line) if there is none.
  static std::unique_ptr<AudioDevice> open(LogFn log);
  // A device that mixes into memory instead of a speaker, read back with render(); silent if the
  // OpenAL library cannot do that.
  static std::unique_ptr<AudioDevice> openLoopback(int sampleRate, LogFn log);

  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  bool silent() const { return impl_ == nullptr; }

  // Starts a one-shot of the named clip at `volume` (1 is as made), overlapping whatever plays.
  void play(std::string_view clip, float volume);
  // The same, asked for by the object `source` at `now` seconds: a clip it keeps starting while
  // earlier starts still sound is heard only a few times a second.
  void play(std::string_view clip, float volume, std::string_view source, double now);
  // The looping background clip; an empty name stops the music.
  void setMusic(std::string_view clip);
  // Music switched back on starts its loop from the beginning.
  void setMusicOn(bool on);
  // The music's gain (0 to 1), kept for every music set after it.
  void setMusicVolume(float volume);
  // Effects switched off stop sounding at once and ignore later play() calls.
  void setEffectsOn(bool on);
  void setMasterVolume(float volume);
  // The global mute: off silences everything without touching the volume or the switches.
  void setListenerOn(bool on);
  // Per-frame housekeeping: notices a device that went away and carries on silent.
  void update();

  // Mixes the next `frames` frames of a loopback device: interleaved stereo, left then right.
  // Other devices give nothing.
  std::vector<float> render(int frames);

 private:
  struct Impl;
  explicit AudioDevice(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace vx
