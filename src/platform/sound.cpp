/*
 * Turns calls on sources into Play, Stop and OneShot events in the world's shared history, which
 * readers drain through cursors they hold themselves. A source's playing flag outlives disabling,
 * so enabling it again announces the clip anew.
 */
#include "platform/sound.h"

#include "platform/object.h"
#include "platform/world.h"

namespace vx {

void Sound::record(SoundEvent event) {
  // Fixed at recording time: switching the listener later does not change events already kept.
  event.heard = event.heard && listenerOn;
  history_.push(std::move(event));
}

std::vector<SoundEvent> Sound::takeNew(std::size_t& cursor, std::size_t* missed) const {
  return history_.takeSince(cursor, missed);
}

void AudioSource::playOneShot(const AudioClip& one, float volumeScale) {
  if (!isActiveAndEnabled() || !one.valid()) return;
  world().sound().record(
      {SoundEvent::Kind::OneShot, one.name, volume * volumeScale, object().name(), true});
}

void AudioSource::play() {
  // Set even while disabled, so that onEnable can record the Play held back here.
  playing_ = true;
  if (isActiveAndEnabled() && clip.valid())
    world().sound().record({SoundEvent::Kind::Play, clip.name, volume, object().name(), true});
}

void AudioSource::stop() {
  // Tests the flag before clearing it, so a repeated stop records nothing.
  if (playing_ && clip.valid())
    world().sound().record({SoundEvent::Kind::Stop, clip.name, volume, object().name(), true});
  playing_ = false;
}

void AudioSource::start() {
  if (playOnAwake) play();
}

void AudioSource::onDisable() {
  // Leaves playing_ set; clearing it would keep onEnable from resuming.
  if (playing_ && clip.valid())
    world().sound().record({SoundEvent::Kind::Stop, clip.name, volume, object().name(), true});
}

void AudioSource::onEnable() {
  if (playing_ && clip.valid())
    world().sound().record({SoundEvent::Kind::Play, clip.name, volume, object().name(), true});
}

void AudioSource::describe(TypeBuilder<AudioSource>& t) {
  t.name("AudioSource")
      .field("volume", &AudioSource::volume)
      .field("loop", &AudioSource::loop)
      .op("isPlaying", &AudioSource::isPlaying)
      .op("play", &AudioSource::play)
      .op("stop", &AudioSource::stop);
}

}  // namespace vx
