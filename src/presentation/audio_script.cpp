// Placeholder bodies until the sound player lands.
#include "presentation/audio_script.h"

namespace game {

void AudioScript::StarShot() {}
void AudioScript::CloseCall() {}
void AudioScript::Missile() {}
void AudioScript::Notification() {}
void AudioScript::Magnet() {}
void AudioScript::SlowDown() {}
void AudioScript::Hyper() {}
void AudioScript::Rocket() {}
void AudioScript::FireScore() {}
void AudioScript::ImpactLaser() {}
void AudioScript::ImpactEnviroment() {}
void AudioScript::PowerUps() {}
void AudioScript::HighScore() {}
void AudioScript::MassDestruction() {}
void AudioScript::MaxHit() {}
void AudioScript::MissileAdd() {}
void AudioScript::NoMissile() {}
void AudioScript::CoolDown() {}
void AudioScript::AudioButton() {}
void AudioScript::textOff() {}
void AudioScript::start() {}

void AudioScript::describe(vx::TypeBuilder<AudioScript>& t) { t.name("AudioScript"); }

}  // namespace game
