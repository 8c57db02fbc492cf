// The sound-effect player of a run: every game event that makes a sound calls one of its
// operations, each playing one fixed clip once at a fixed volume unless effects are off.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/behaviour.h"
#include "platform/sound.h"
#include "platform/widgets.h"

namespace game {

class AudioScript : public vx::Behaviour<AudioScript> {
 public:
  std::vector<vx::AudioClip> Clips;    // effect clips, 13
  vx::Ref<vx::AudioSource> Source;     // the own object's source, taken at set-up
  bool AudioOn = false;                // true means effects are OFF
  vx::Ref<vx::Text> text;              // where the switch says so
  std::vector<vx::AudioClip> MaxHits;  // record clips: high score, mass destruction, max hit
  std::vector<vx::AudioClip> Musics;   // warnings: 1 out of missiles, 2 cooldown

  void StarShot();
  void CloseCall();
  void Missile();
  void Notification();
  void Magnet();
  void SlowDown();
  void Hyper();
  void Rocket();
  void FireScore();
  void ImpactLaser();
  void ImpactEnviroment();
  void PowerUps();
  void HighScore();
  void MassDestruction();
  void MaxHit();
  void MissileAdd();
  void NoMissile();
  void CoolDown();
  void AudioButton();
  void textOff();

  void start() override;
  static void describe(vx::TypeBuilder<AudioScript>& t);

 private:
  // Plays clips[index] once through Source, unless the effects are switched off.
  void play(const std::vector<vx::AudioClip>& clips, std::size_t index, float volume);
};

}  // namespace game
