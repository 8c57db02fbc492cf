// The music switch: turns the scene's looping music source off and on from a button and says so
// on a label for two seconds.
#pragma once

#include "platform/behaviour.h"
#include "platform/sound.h"
#include "platform/widgets.h"

namespace game {

class AudioMain : public vx::Behaviour<AudioMain> {
 public:
  bool Music = true;                // the source is on
  vx::Ref<vx::AudioSource> Source;  // the own object's source, taken at set-up
  vx::Ref<vx::Text> text;           // where the switch says so

  void MusicOnOff();
  void TextOff();

  void start() override;
  static void describe(vx::TypeBuilder<AudioMain>& t);
};

}  // namespace game
