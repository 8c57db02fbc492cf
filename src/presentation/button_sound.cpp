// The click of interface buttons.
#include "presentation/button_sound.h"

#include "interface/asset_values.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

// Looks the source up once; if the object or its source is missing, _audioSource stays as it was
// and clicks may be silent.
void ButtonSound::start() {
  if (vx::Object* container = world().find(audioSourceContainerName))
    _audioSource = container->get<vx::AudioSource>();
}

void ButtonSound::PlaySound() {
  if (_audioSource) _audioSource->playOneShot(sound, 1);
}

// Goes through the virtual PlaySound(), so an override of that one changes this click too.
void ButtonSound::PlaySound(bool activated) {
  if (activated) PlaySound();
}

// Both overloads share one name, so the casts pick which member each address means.
void ButtonSound::describe(vx::TypeBuilder<ButtonSound>& t) {
  t.name("ButtonSound")
      .field("audioSourceContainerName", &ButtonSound::audioSourceContainerName)
      .field("sound", &ButtonSound::sound)
      .field("_audioSource", &ButtonSound::_audioSource)
      .op("PlaySound", static_cast<void (ButtonSound::*)()>(&ButtonSound::PlaySound))
      .op("PlaySound", static_cast<void (ButtonSound::*)(bool)>(&ButtonSound::PlaySound));
}

}  // namespace game
