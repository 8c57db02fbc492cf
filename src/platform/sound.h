// Sound as a model: clips, sources that play them, the global listener switch and a record of
// what played. The window's audio device turns the record into real output.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/bounded_history.h"

namespace vx {

// A clip is known by name; the audio device makes its samples.
struct AudioClip {
  std::string name;
  bool valid() const { return !name.empty(); }
  friend bool operator==(const AudioClip&, const AudioClip&) = default;
};

struct SoundEvent {
  enum class Kind { OneShot, Play, Stop };
  Kind kind = Kind::OneShot;
  std::string clip;
  float volume = 1;
  std::string source;  // the name of the source's object
  bool heard = true;   // false while the listener is switched off
};

class Sound {
 public:
  // The listener's switch: while off, nothing is heard (plays are still recorded, unheard).
  bool listenerOn = true;
  float masterVolume = 1;
  // The player's gains for the music and for every other sound (0 to 1); the switches that
  // silence either act on top of them.
  float musicVolume = 1;
  float effectsVolume = 1;

  // The newest events are kept: enough for any reader that follows along frame by frame.
  static constexpr std::size_t kKeptEvents = 1024;

  void record(SoundEvent event);
  const std::deque<SoundEvent>& history() const { return history_.kept(); }
  // Events since the previous call (the console's `sounds` and the audio device); `missed`
  // counts those recorded since then but no longer kept.
  std::vector<SoundEvent> takeNew(std::size_t& cursor, std::size_t* missed = nullptr) const;

 private:
  BoundedHistory<SoundEvent> history_{kKeptEvents};
};

class AudioSource : public Behaviour<AudioSource> {
 public:
  AudioClip clip;
  float volume = 1;
  bool loop = false;
  bool playOnAwake = false;

  // Plays `one` once over whatever the source plays; a switched-off source stays silent.
  void playOneShot(const AudioClip& one, float volumeScale = 1);
  void play();
  void stop();
  bool isPlaying() const { return playing_ && isActiveAndEnabled(); }

  void start() override;
  void onDisable() override;
  void onEnable() override;
  static void describe(TypeBuilder<AudioSource>& t);

 private:
  bool playing_ = false;
};

}  // namespace vx
