// The click of interface buttons, played through a shared sound source found by its object's
// name so that every button sounds alike.
#pragma once

#include <string>

#include "platform/behaviour.h"
#include "platform/sound.h"

namespace game {

class ButtonSound : public vx::Behaviour<ButtonSound> {
 public:
  std::string audioSourceContainerName = "SoundFX";
  vx::AudioClip sound;
  vx::Ref<vx::AudioSource> _audioSource;  // found at set-up; empty when the object is missing

  virtual void PlaySound();
  // For toggles that should click only when switched on.
  virtual void PlaySound(bool activated);

  void start() override;
  static void describe(vx::TypeBuilder<ButtonSound>& t);
};

}  // namespace game
