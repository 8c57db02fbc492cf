// The six pickups the ship can meet, and the ends of the four that last a while.
#include "core/peer_components.h"
#include "core/player.h"
#include "core/visibility.h"
#include "interface/progress_keys.h"
#include "interface/ui_manager.h"
#include "platform/object.h"
#include "platform/world.h"
#include "presentation/audio_script.h"

namespace game {

namespace {
constexpr float kSlowedTimeScale = 0.5f;

// A duration key read with the ship's own copy of it as the fallback.
IntKey withFallback(IntKey key, std::int32_t fallback) { return IntKey{key.name, fallback}; }
}  // namespace

void Player::pickUpDarkMatter(vx::Object& pickup) {
  banner("Dark Matter");
  const std::int32_t t = read(world().settings(), withFallback(keys::SlowDownTime, SlowDownTime));
  isInSlowDown = true;
  if (AudioScript* sound = audio()) sound->PowerUps();
  if (UIManager* manager = ui()) manager->DarkMatter();
  world().destroy(pickup);
  // Puts the ship in its idle pose once; isInSlowDown, set above, then keeps MoveLeftRight() from
  // changing it.
  Animate(0);
  // Both writes are needed: this one makes pause() keep the slow speed on later frames, and the
  // next applies it at once.
  currentNormalTime = kSlowedTimeScale;
  world().time().timeScale = kSlowedTimeScale;
  // The stored duration serves as the delay, so a value of 14 ends the effect after a delay of 14.
  invoke("DarkmatterEffectCancel", static_cast<float>(t));
}

void Player::DarkmatterEffectCancel() {
  isInSlowDown = false;
  // The time scale itself is left to pause(), which picks up the 1 in the next lateUpdate(). If
  // the effect ends while the game is paused, the game therefore stays paused.
  currentNormalTime = 1;
}

void Player::pickUpKryptonite(vx::Object& pickup) {
  banner("Kryptonite");
  if (AudioScript* sound = audio()) sound->PowerUps();
  if (UIManager* manager = ui()) manager->livesCount(1);
  world().destroy(pickup);
}

void Player::pickUpBomb(vx::Object& pickup) {
  banner("KabOOoom");
  if (AudioScript* sound = audio()) sound->PowerUps();
  world().destroy(pickup);
  // Stored at once: the bomb stays owned even if this run ends in death.
  NoOfBombs += 1;
  write(world().settings(), keys::NoOfBombs, NoOfBombs);
  if (UIManager* manager = ui()) manager->StartKaboomText();
}

void Player::pickUpHyperVelocity(vx::Object& pickup) {
  banner("Hyper Velocity");
  const std::int32_t t = read(world().settings(), keys::HyperVelocityTime);
  if (AudioScript* sound = audio()) sound->PowerUps();
  if (cCamera) {
    // The cast to float matters, since peers::call() refuses an argument whose kind differs from
    // the registered parameter. A camera without a matching operation yields a null component,
    // which call() also turns down, and the rest of the pickup goes on.
    const vx::Value endTime[] = {vx::Value{static_cast<float>(t)}};
    peers::call(peers::offering(*cCamera, "CameraRotation", 1), "CameraRotation", endTime);
  }
  if (UIManager* manager = ui()) manager->HyperText();
  startRoutine("hyperFire");
  world().destroy(pickup);
}

void Player::pickUpMagnet() {
  banner("Magnetic Field");
  // The ship's copy is the fallback for the read and then takes its result, so the field always
  // matches the delay used below.
  MagnetTime = read(world().settings(), withFallback(keys::MagnetTime, MagnetTime));
  if (AudioScript* sound = audio()) sound->PowerUps();
  MagneticField = true;
  if (UIManager* manager = ui()) manager->MagnetTextCall();
  invoke("magnetEffectCancel", static_cast<float>(MagnetTime));
}

void Player::magnetEffectCancel() { MagneticField = false; }

void Player::pickUpShield() {
  banner("Shield");
  ShieldTimer = read(world().settings(), keys::ShieldTimer);
  if (AudioScript* sound = audio()) sound->PowerUps();
  if (UIManager* manager = ui()) manager->ShieldTextCall();
  // No flag is kept as there is for the magnet: the Shield object being shown is what marks the
  // effect as running, and ShieldEffectCancel() hides it again.
  show(Shield, true);
  invoke("ShieldEffectCancel", static_cast<float>(ShieldTimer));
}

void Player::ShieldEffectCancel() { show(Shield, false); }

}  // namespace game
