// What touches the ship: stars, pickups, hits and close passes; the health bar; the death that
// ends a run and the blinking revive that continues it.
#include <string>

#include "core/player.h"
#include "core/visibility.h"
#include "interface/manager_extension.h"
#include "interface/ui_manager.h"
#include "platform/animator.h"
#include "platform/collider.h"
#include "platform/object.h"
#include "platform/world.h"
#include "presentation/audio_script.h"
#include "world/star_movements.h"

namespace game {

namespace {
// Damage is counted against a full health of 100. From full, the fifth enemy hit kills (80, 60,
// 40, 20, 0), and so does the second planet (50, 0).
constexpr float kEnemyDamage = 20;
constexpr float kPlanetDamage = 50;
constexpr float kRocketDamage = 10;
constexpr float kDroidDamage = 50;
// The test is strict, so a ship left with exactly 5 health lives on.
constexpr float kDeathBelow = 5;
constexpr float kReviveTopUpBelow = 10;
constexpr float kEnemyLingers = 1.5f;
constexpr float kDeathScreenDelay = 2;
// Nine steps of 0.25 make a revive of 2.25 seconds. The hull comes back at the start of the ninth,
// so the ship is untouchable for 2 seconds.
constexpr double kBlinkStep = 0.25;
constexpr int kBlinkSteps = 9;

void fireCameraTrigger(vx::World& world, std::string_view trigger) {
  if (vx::Object* rig = world.findWithTag("Camera")) {
    if (auto* animator = rig->get<vx::Animator>()) animator->setTrigger(trigger);
  }
}
}  // namespace

AudioScript* Player::audio() const { return object().get<AudioScript>(); }

// The routine is started on the messages component, so it belongs to that component and not to the
// ship. Without one in the scene the text is dropped.
void Player::banner(std::string text) {
  if (auto* messages = world().findObjectOfType<ManagerExtension>()) {
    messages->startRoutine(messages->TextRefresher(std::move(text)));
  }
}

// The first match wins, and most pickups are told by name before any tag is looked at. `dead` is
// also true before a run begins, so contacts are ignored then as well as after death.
void Player::onTriggerEnter(vx::Collider& other) {
  if (dead) return;
  vx::Object& touched = other.object();
  const std::string& name = touched.name();
  if (name == "DarkMatter") {
    pickUpDarkMatter(touched);
  } else if (name == "Kyrptonite") {
    pickUpKryptonite(touched);
  } else if (name == "LaserBeam") {
    pickUpBomb(touched);
  } else if (name == "HyperVelocityStar") {
    pickUpHyperVelocity(touched);
  } else if (name == "MagneticStar") {
    pickUpMagnet();
  } else if (name == "Shield") {
    pickUpShield();
  } else if (touched.compareTag("Star")) {
    collectStar(touched);
  } else if (touched.compareTag("Enemy")) {
    hitByEnemy(touched);
  } else if (name == "Health") {
    pickUpHealth();
  } else if (touched.compareTag("Planets")) {
    hitByPlanet(touched);
  } else if (touched.compareTag("CloseCall")) {
    passedClose();
  } else if (touched.compareTag("RocketEnemy")) {
    hitByRocket(touched);
  } else if (touched.compareTag("Droids")) {
    hitByDroid(touched);
  }
}

// `dead` must be set before died(), which returns at once while it is false. With 55 health a
// planet leaves 5 and the ship lives; with 54 it leaves 4 and the run ends.
void Player::takeDamage(float damage, DeathCause cause) {
  health -= damage;
  if (health < kDeathBelow) {
    deathCause = cause;
    dead = true;
    died(true);
  }
}

void Player::blastAtShip() {
  if (Blast) world().instantiate(*Blast, transform().position(), transform().rotation());
}

void Player::collectStar(vx::Object& star) {
  // The star's own late step then pins it to the ship until it goes.
  if (auto* movement = star.get<StarMovements>()) movement->Stop = true;
  world().destroy(star);
  if (AudioScript* sound = audio()) sound->StarShot();
  if (UIManager* manager = ui()) manager->UpdateScore(1);
}

// Does its own subtraction and death check instead of using takeDamage, which puts the blast ahead
// of the death sequence.
void Player::hitByEnemy(vx::Object& enemy) {
  health -= kEnemyDamage;
  blastAtShip();
  // It burns on screen a moment before it goes.
  world().destroy(enemy, kEnemyLingers);
  if (health < kDeathBelow) {
    deathCause = DeathCause::EmptyHull;
    dead = true;
    died(true);
  }
}

void Player::pickUpHealth() {
  banner("Health");
  if (AudioScript* sound = audio()) sound->PowerUps();
  health = 100;
}

void Player::hitByPlanet(vx::Object& planet) {
  takeDamage(kPlanetDamage, DeathCause::Planet);
  blastAtShip();
  world().destroy(planet);
}

void Player::passedClose() {
  if (UIManager* manager = ui()) {
    manager->UpdateScore(2);
    manager->CloseCall();
  }
  if (AudioScript* sound = audio()) sound->CloseCall();
}

void Player::hitByRocket(vx::Object& rocket) {
  // While the boss is in the scene the track is clear of all other fire.
  takeDamage(kRocketDamage,
             world().findWithTag("Boss") ? DeathCause::BossFire : DeathCause::Rocket);
  world().destroy(rocket);
}

void Player::hitByDroid(vx::Object& droid) {
  takeDamage(kDroidDamage, DeathCause::Droid);
  // onTriggerEnter lets nothing through while dead, so true here means this very hit used up the
  // health. From 54 the damage leaves 4 and died() has already run; from 100 it leaves 50 and the
  // block below ends the run.
  const bool alreadyDying = dead;
  blastAtShip();
  world().destroy(droid);
  // A droid is fatal whatever health is left, but the death sequence runs only once.
  if (!alreadyDying) {
    deathCause = DeathCause::Droid;
    dead = true;
    died(true);
  }
}

void Player::SehatTabdeelKero() {
  if (Health) Health->fillAmount = health / 100;
}

// First half of the death: the effects start and the score is saved at once, while the panel and
// the frozen clock wait for StopTimeOnDead. That method is invoked by name, so renaming it means
// changing the string too.
void Player::died(bool /*dies*/) {
  if (!dead) return;
  if (EndGameSound) {
    world().instantiate(*EndGameSound, transform().position(), vx::identityRotation());
  }
  UIManager* manager = ui();
  const std::int32_t stars = manager ? manager->score : 0;
  show(GetFire, true);
  show(aim, false);
  invoke("StopTimeOnDead", kDeathScreenDelay);
  if (manager) {
    manager->MissilePannelOff();
    manager->SaveMaxScore(stars);
  }
}

void Player::StopTimeOnDead() {
  show(restartScreen, true);
  show(useLife, true);
  show(GetFire, false);
  show(vehicle, false);
  fireCameraTrigger(world(), "Dead");
  world().time().timeScale = 0;
}

void Player::setHullTouchable(bool touchable) {
  if (auto* hull = object().get<vx::CapsuleCollider>()) hull->setEnabled(touchable);
}

// The caller must have cleared `dead` beforehand: nothing here does, and the weapon loops started
// below run only while it is false. Passing false does nothing beyond clearing `Resets`.
vx::Routine Player::Reset_Resume(bool Reset) {
  Resets = Reset;
  while (Resets) {
    if (health < kReviveTopUpBelow) {
      show(aim, true);
      health = 100;
      fireCameraTrigger(world(), "Idle");
    }
    for (int i = 0; i < kBlinkSteps; ++i) {
      if (i == 0) {
        setHullTouchable(false);
        show(vehicle, true);
        // Both loops ended when the ship died, so they have to be started afresh.
        startRoutine("FireRocketContinuesly");
        startRoutine("FireMisseleContiously");
      } else if (i == kBlinkSteps - 1) {
        setHullTouchable(true);
        show(vehicle, true);
        // Ends the outer loop after this step's wait, so the blink runs through once.
        Resets = false;
      } else {
        // Even steps show the ship and odd ones hide it. Step 7 is hidden, and the last step, 8,
        // leaves it visible.
        show(vehicle, i % 2 == 0);
      }
      co_await vx::WaitSeconds{kBlinkStep};
    }
  }
}

// The revive runs on the interface manager, so stopping it here by name finds nothing.
void Player::StopReset_Couroutine() { stopRoutine("Reset_Resume"); }

}  // namespace game
