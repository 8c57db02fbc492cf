#include "frontend/audio/audio_bridge.h"

#include "frontend/audio/audio_device.h"
#include "platform/object.h"
#include "platform/sound.h"
#include "platform/world.h"
#include "presentation/audio_script.h"

namespace vx {
namespace {

bool loops(const vx::World& world, const std::string& sourceName) {
  const vx::Object* object = world.find(sourceName);
  const auto* source = object ? object->get<vx::AudioSource>() : nullptr;
  return source && source->loop;
}

// The menu and the run each have their music and switch from one to the other; should two loops
// play at once, the one made last (the newer scene's) is heard.
std::string playingMusic(const vx::World& world) {
  std::string music;
  for (const vx::AudioSource* source : world.findObjectsOfType<vx::AudioSource>()) {
    if (source->loop && source->isPlaying() && source->clip.valid()) music = source->clip.name;
  }
  return music;
}

}  // namespace

void AudioBridge::update(vx::World& world) {
  vx::Sound& sound = world.sound();
  for (const vx::SoundEvent& event : sound.takeNew(cursor_)) {
    if (!event.heard || !device_) continue;
    const bool oneShot = event.kind == vx::SoundEvent::Kind::OneShot ||
                         (event.kind == vx::SoundEvent::Kind::Play && !loops(world, event.source));
    if (oneShot)
      device_->play(event.clip, event.volume * sound.effectsVolume, event.source,
                    world.time().unscaledTime);
  }
  const std::string music = playingMusic(world);
  if (music != music_) {
    music_ = music;
    if (device_) device_->setMusic(music_);
  }
  if (musicVolume_ != sound.musicVolume) {
    musicVolume_ = sound.musicVolume;
    if (device_) device_->setMusicVolume(sound.musicVolume);
  }
  if (listenerOn_ != sound.listenerOn) {
    listenerOn_ = sound.listenerOn;
    if (device_) device_->setListenerOn(sound.listenerOn);
  }
  if (masterVolume_ != sound.masterVolume) {
    masterVolume_ = sound.masterVolume;
    if (device_) device_->setMasterVolume(sound.masterVolume);
  }
  // The sound player's AudioOn means the effects are off.
  if (const auto* player = world.findObjectOfType<game::AudioScript>()) {
    if (effectsOn_ != !player->AudioOn) {
      effectsOn_ = !player->AudioOn;
      if (device_) device_->setEffectsOn(*effectsOn_);
    }
  }
  if (device_) device_->update();
}

}  // namespace vx
