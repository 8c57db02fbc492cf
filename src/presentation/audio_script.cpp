// The run's sound effects: which clip each event plays and how loud, and the effects switch.
#include "presentation/audio_script.h"

#include <cstddef>

#include "interface/asset_values.h"
#include "platform/object.h"

namespace game {

namespace {
constexpr float kLoud = 0.9f;
constexpr float kSoft = 0.5f;
}  // namespace

void AudioScript::start() { Source = object().get<vx::AudioSource>(); }

// The shared path of all the effects below. With the switch off, no source or a list too short for
// the index, the event stays silent instead of reading past the end.
void AudioScript::play(const std::vector<vx::AudioClip>& clips, std::size_t index, float volume) {
  // True means the player switched the effects off.
  if (AudioOn || !Source || index >= clips.size()) return;
  Source->playOneShot(clips[index], volume);
}

// Each event is tied to a fixed position in a clip list, so reordering a list in the scene changes
// which sound an event makes. Clips has no event for index 11: PowerUps plays index 12, the
// thirteenth entry.
void AudioScript::StarShot() { play(Clips, 0, kLoud); }
void AudioScript::CloseCall() { play(Clips, 1, kLoud); }
void AudioScript::Missile() { play(Clips, 2, kLoud); }
void AudioScript::Notification() { play(Clips, 3, kLoud); }
void AudioScript::Magnet() { play(Clips, 4, kLoud); }
void AudioScript::SlowDown() { play(Clips, 5, kLoud); }
void AudioScript::Hyper() { play(Clips, 6, kLoud); }
void AudioScript::Rocket() { play(Clips, 7, kSoft); }
void AudioScript::FireScore() { play(Clips, 8, kLoud); }
void AudioScript::ImpactLaser() { play(Clips, 9, kSoft); }
void AudioScript::ImpactEnviroment() { play(Clips, 10, kSoft); }
void AudioScript::PowerUps() { play(Clips, 12, kLoud); }
// These three use their own list, so their indices start again at 0.
void AudioScript::HighScore() { play(MaxHits, 0, kLoud); }
void AudioScript::MassDestruction() { play(MaxHits, 1, kLoud); }
void AudioScript::MaxHit() { play(MaxHits, 2, kLoud); }
// A new missile is silent; the operation stays for the callers that announce one.
void AudioScript::MissileAdd() {}
// Musics is read from index 1 here; no event in this class plays its first entry.
void AudioScript::NoMissile() { play(Musics, 1, kLoud); }
void AudioScript::CoolDown() { play(Musics, 2, kSoft); }

void AudioScript::AudioButton() {
  // The label says "Music" although this switch governs the effects.
  const char* message = AudioOn ? "Music On." : "Music Off.";
  AudioOn = !AudioOn;
  if (text) text->text = message;
  // Must equal the name registered in describe(), including its lower-case first letter.
  invoke("textOff", 2.0f);
}

void AudioScript::textOff() {
  // Blanks the label with a space, whichever message it held.
  if (text) text->text = " ";
}

// The operation names here are what calls by name, such as the delayed textOff, refer to, so
// renaming one means changing its callers' strings too.
void AudioScript::describe(vx::TypeBuilder<AudioScript>& t) {
  t.name("AudioScript")
      .field("Clips", &AudioScript::Clips)
      .field("Source", &AudioScript::Source)
      .field("AudioOn", &AudioScript::AudioOn)
      .field("text", &AudioScript::text)
      .field("MaxHits", &AudioScript::MaxHits)
      .field("Musics", &AudioScript::Musics)
      .op("StarShot", &AudioScript::StarShot)
      .op("CloseCall", &AudioScript::CloseCall)
      .op("Missile", &AudioScript::Missile)
      .op("Notification", &AudioScript::Notification)
      .op("Magnet", &AudioScript::Magnet)
      .op("SlowDown", &AudioScript::SlowDown)
      .op("Hyper", &AudioScript::Hyper)
      .op("Rocket", &AudioScript::Rocket)
      .op("FireScore", &AudioScript::FireScore)
      .op("ImpactLaser", &AudioScript::ImpactLaser)
      .op("ImpactEnviroment", &AudioScript::ImpactEnviroment)
      .op("PowerUps", &AudioScript::PowerUps)
      .op("HighScore", &AudioScript::HighScore)
      .op("MassDestruction", &AudioScript::MassDestruction)
      .op("MaxHit", &AudioScript::MaxHit)
      .op("MissileAdd", &AudioScript::MissileAdd)
      .op("NoMissile", &AudioScript::NoMissile)
      .op("CoolDown", &AudioScript::CoolDown)
      .op("AudioButton", &AudioScript::AudioButton)
      .op("textOff", &AudioScript::textOff);
}

}  // namespace game
