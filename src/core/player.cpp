/*
 * Drives the ship through each frame and prepares it for a run. start() fills in the upgrade
 * prices, then the basic state, then opens the run; from there update() steers and holds the ship
 * on the track, and lateUpdate() redraws the health bar, sets the time scale and calls the weapon
 * steps. The flags dead and Paused, with inputX and currentNormalTime, are how other code
 * influences these steps: it changes a field, and the next frame acts on it.
 */
#include "core/player.h"

#include <algorithm>

#include "core/visibility.h"
#include "interface/progress_keys.h"
#include "interface/ui_manager.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

namespace {
constexpr float kTrackHalfWidth = 150;
constexpr float kShipHeight = -300;
constexpr float kShipDepth = 35;
// Inputs up to this size in either direction count as flying straight for the animation, though
// they still move the ship.
constexpr float kAnimateThreshold = 0.3f;
}  // namespace

Player::Player() = default;

// Null before StartLoading() has found the manager's object, or when that object has no UIManager,
// so callers test the result each time.
UIManager* Player::ui() const { return controller ? controller->get<UIManager>() : nullptr; }

void Player::start() {
  anim = object().getInChildren<vx::Animator>(true);
  CheckAllForUpgrades();
  StartLoading();
  // This comes last because it clears dead, which lets steering and contacts act. By then health
  // is full and the controller has been looked up.
  FreshStart();
}

void Player::StartLoading() {
  health = 100;
  maxHealth = 100;
  controller = world().findWithTag("ManagerUI");
  show(GetFire, false);
  // The height of 0 lasts only until the next update(), which puts the ship at kShipHeight.
  pos = {0, 0, kShipDepth};
  transform().setPosition(pos);
  speed = 5;
  // The field begins at 0 and pause() copies it into the time scale every frame, so without this
  // line the game would stand still.
  currentNormalTime = 1;
  NoOfBombs = read(world().settings(), keys::NoOfBombs);
  cCamera = world().findWithTag("MainCamera");
  world().time().timeScale = 1;
  // This and the same step in FreshStart() add 20 in all during start().
  PlayerLoading += 10;
}

void Player::FreshStart() {
  dead = false;
  world().application().screenNeverSleeps = true;
  show(restartScreen, false);
  show(vehicle, true);
  show(Shield, false);
  show(useLife, false);
  MagneticField = false;
  // The ship's copies are loaded again at each fresh start, so an upgrade bought since the last
  // one reaches them.
  const vx::SettingsStore& store = world().settings();
  SlowDownTime = read(store, keys::SlowDownTime);
  HyperVelocityTime = read(store, keys::HyperVelocityTime);
  MagnetTime = read(store, keys::MagnetTime);
  ShieldTimer = read(store, keys::ShieldTimer);
  CoolDownDuration = read(store, keys::CoolDownDuration);
  PlayerLoading += 10;
  show(aim, true);
  // Both routines are registered by these names in describe(), and Reset_Resume() starts the same
  // pair after a revive.
  startRoutine("FireRocketContinuesly");
  startRoutine("FireMisseleContiously");
}

void Player::update() {
  if (!dead && !Paused) {
    // Raw accelerometer x: no calibration, smoothing or dead zone.
    if (ButtonOrTilt) inputX = world().input().acceleration.x;
    MoveLeftRight();
  } else {
    // While the ship is dead or paused, the input survives only if the manager exists, permits
    // movement and the game is not paused. Otherwise it is zeroed, so an old button value cannot
    // push the ship when steering resumes.
    const UIManager* manager = ui();
    if (!manager || !manager->canMove || Paused) inputX = 0;
  }
  // Every kind of movement ends on the track, at the ship's fixed height and depth.
  const vx::Vec3 at = transform().position();
  // With x at 148, speed 5 and a full input of 1, the move reaches 153 and is cut back to 150.
  transform().setPosition(
      {std::clamp(at.x, -kTrackHalfWidth, kTrackHalfWidth), kShipHeight, kShipDepth});
}

// One call shifts the ship by inputX * speed: at speed 5 an input of 0.4 gives 2 units. The track
// limits are applied by update() afterwards, not here.
void Player::MoveLeftRight() {
  const float vertical = world().input().axis("Vertical");
  // Per frame, not per second: the game runs at a fixed 60 frames a second.
  transform().translate(vx::kRight * (inputX * speed));
  transform().translate(vx::kForward * (vertical * speed));
  // Dark matter puts the ship in its idle pose and sets isInSlowDown; skipping the call here keeps
  // that pose until the effect ends.
  if (!isInSlowDown) Animate(inputX);
}

void Player::Animate(float Dir) {
  if (!anim) return;
  if (Dir < -kAnimateThreshold) {
    anim->setBool("Right", false);
    anim->setBool("Idle", false);
    anim->setBool("Left", true);
  } else if (Dir > kAnimateThreshold) {
    anim->setBool("Idle", false);
    anim->setBool("Left", false);
    anim->setBool("Right", true);
  } else if (Dir > -kAnimateThreshold && Dir < kAnimateThreshold) {
    anim->setBool("Idle", true);
    anim->setBool("Left", false);
    anim->setBool("Right", false);
  }
}

// Runs whether the ship is alive or dead, so the health bar also shows the hit that ended the run.
void Player::lateUpdate() {
  SehatTabdeelKero();
  pause();
  CoolDownTimer();
  CheckFiring();
}

// Since this runs in every lateUpdate(), a time scale written directly elsewhere holds only until
// then. A lasting change has to go through Paused or currentNormalTime, which is 0.5 during dark
// matter and 1 otherwise.
void Player::pause() { world().time().timeScale = Paused ? 0.0f : currentNormalTime; }

// Only the flag changes here; the time scale follows when pause() next runs.
void Player::PauseGame(bool paused) { Paused = paused; }
void Player::checkInvert(bool Inverts) { Invert = Inverts; }
void Player::StopTime() { world().time().timeScale = 0; }
// Looks at the time scale and not at Paused, so right after PauseGame(true) it can still return
// false.
bool Player::isStopped() { return world().time().timeScale == 0; }

void Player::GetFireOff() {
  show(GetFire, false);
  show(aim, false);
}

void Player::Restarts() { show(restartScreen, true); }

void Player::UIManagerNotFound() {
  // The search is made only while the reference is empty, so repeated calls leave a found manager
  // in place.
  if (!controller) controller = world().findWithTag("ManagerUI");
}

// These strings are what the by-name lookups match, and startRoutine() and invoke() are given the
// same ones. Renaming an operation here means changing those calls too.
void Player::describe(vx::TypeBuilder<Player>& t) {
  t.name("Player")
      .field("TabahHoneWaleyDroids", &Player::TabahHoneWaleyDroids)
      .field("isFiringMisseles", &Player::isFiringMisseles)
      .field("aim", &Player::aim)
      .field("GetFire", &Player::GetFire)
      .field("Rocket", &Player::Rocket)
      .field("PlayerMoved", &Player::PlayerMoved)
      .field("ButtonOrTilt", &Player::ButtonOrTilt)
      .field("restartScreen", &Player::restartScreen)
      .field("vehicle", &Player::vehicle)
      .field("dead", &Player::dead)
      .field("EndGameSound", &Player::EndGameSound)
      .field("Invert", &Player::Invert)
      .field("Shield", &Player::Shield)
      .field("MagneticField", &Player::MagneticField)
      .field("useLife", &Player::useLife)
      .field("Paused", &Player::Paused)
      .field("MagnetTime", &Player::MagnetTime)
      .field("SlowDownTime", &Player::SlowDownTime)
      .field("HyperVelocityTime", &Player::HyperVelocityTime)
      .field("ShieldTimer", &Player::ShieldTimer)
      .field("NoOfBombs", &Player::NoOfBombs)
      .field("Health", &Player::Health)
      .field("health", &Player::health)
      .field("maxHealth", &Player::maxHealth)
      .field("speed", &Player::speed)
      .field("controller", &Player::controller)
      .field("cCamera", &Player::cCamera)
      .field("pos", &Player::pos)
      .field("LoadingScreen", &Player::LoadingScreen)
      .field("inputX", &Player::inputX)
      .field("currentNormalTime", &Player::currentNormalTime)
      .field("LastTimeScale", &Player::LastTimeScale)
      .field("missele", &Player::missele)
      .field("rotation", &Player::rotation)
      .field("GameController", &Player::GameController)
      .field("angle", &Player::angle)
      .field("isInSlowDown", &Player::isInSlowDown)
      .field("PlayerLoading", &Player::PlayerLoading)
      .field("anim", &Player::anim)
      .field("Blast", &Player::Blast)
      .field("Resets", &Player::Resets)
      .field("isCool", &Player::isCool)
      .field("CoolDown", &Player::CoolDown)
      .field("isFiringRockets", &Player::isFiringRockets)
      .field("priceOfCoolDownUpgrade", &Player::priceOfCoolDownUpgrade)
      .field("priceOfHpyerVelocityUpgrade", &Player::priceOfHpyerVelocityUpgrade)
      .field("PriceOfDarkMatter", &Player::PriceOfDarkMatter)
      .field("PriceOfMagnet", &Player::PriceOfMagnet)
      .field("CoolDownDuration", &Player::CoolDownDuration)
      .field("UpgradeImages", &Player::UpgradeImages)
      .field("Price", &Player::Price)
      .field("price", &Player::price)
      .field("UpgradeButtons", &Player::UpgradeButtons)
      .op("StartLoading", &Player::StartLoading)
      .op("FreshStart", &Player::FreshStart)
      .op("MoveLeftRight", &Player::MoveLeftRight)
      .op("Animate", &Player::Animate)
      .op("pause", &Player::pause)
      .op("PauseGame", &Player::PauseGame)
      .op("checkInvert", &Player::checkInvert)
      .op("StopTime", &Player::StopTime)
      .op("isStopped", &Player::isStopped)
      .op("GetFireOff", &Player::GetFireOff)
      .op("Restarts", &Player::Restarts)
      .op("UIManagerNotFound", &Player::UIManagerNotFound)
      .op("SehatTabdeelKero", &Player::SehatTabdeelKero)
      .op("died", &Player::died)
      .op("StopTimeOnDead", &Player::StopTimeOnDead)
      .op("Reset_Resume", &Player::Reset_Resume)
      .op("StopReset_Couroutine", &Player::StopReset_Couroutine)
      .op("DarkmatterEffectCancel", &Player::DarkmatterEffectCancel)
      .op("magnetEffectCancel", &Player::magnetEffectCancel)
      .op("ShieldEffectCancel", &Player::ShieldEffectCancel)
      .op("hyperFire", &Player::hyperFire)
      .op("FireMissele", &Player::FireMissele)
      .op("isFiring", &Player::isFiring)
      .op("CheckFiring", &Player::CheckFiring)
      .op("CoolDownTimer", &Player::CoolDownTimer)
      .op("FireRocketContinuesly", &Player::FireRocketContinuesly)
      .op("FireMisseleContiously", &Player::FireMisseleContiously)
      .op("DestroyAllEnemies", &Player::DestroyAllEnemies)
      .op("CheckAllForUpgrades", &Player::CheckAllForUpgrades)
      .op("UpgradeCoolDown", &Player::UpgradeCoolDown)
      .op("multipleUpgrades", &Player::multipleUpgrades)
      .op("CoolDownTimeCheck", &Player::CoolDownTimeCheck)
      .op("priceAndImage", &Player::priceAndImage)
      .op("StopInteractionWithButtons", &Player::StopInteractionWithButtons);
}

}  // namespace game
