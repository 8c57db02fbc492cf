// The music switch.
#include "presentation/audio_main.h"

#include "platform/object.h"

namespace game {

void AudioMain::start() { Source = object().get<vx::AudioSource>(); }

void AudioMain::MusicOnOff() {
  // Flipped first, so the label and the source both follow the new state; either may be absent.
  Music = !Music;
  if (text) text->text = Music ? "Sound On." : "Sound Off.";
  if (Source) Source->setEnabled(Music);
  // The string must match the operation name given in describe().
  invoke("TextOff", 2.0f);
}

void AudioMain::TextOff() {
  if (text) text->text = " ";
}

void AudioMain::describe(vx::TypeBuilder<AudioMain>& t) {
  t.name("AudioMain")
      .field("Music", &AudioMain::Music)
      .field("Source", &AudioMain::Source)
      .field("text", &AudioMain::text)
      .op("MusicOnOff", &AudioMain::MusicOnOff)
      .op("TextOff", &AudioMain::TextOff);
}

}  // namespace game
