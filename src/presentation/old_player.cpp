// The earlier ship controller: steering, banking, contacts, death and the time scale.
#include "presentation/old_player.h"

#include <algorithm>
#include <string>

#include "core/peer_components.h"
#include "core/visibility.h"
#include "interface/asset_values.h"
#include "interface/progress_keys.h"
#include "interface/ui_manager.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

namespace {
// Turns accelerometer tilt into sideways movement and applies pickups, death and revival to the
// ship. start loads settings and clips and calls FreshStart, which clears death and hides the
// effects. Each update then steers and writes the clock's scale from Paused, deathFreeze_ and
// currentNormalTime, so a lasting change of speed has to go through those fields. Contacts come in
// through onTriggerEnter, and delayed endings through invoke. The timed effects share one counter
// and one saved scale, so each beginning needs its matching end.
constexpr float kTrackHalfWidth = 20;
constexpr float kMaxBank = 35;
constexpr float kSideEffectThreshold = 0.1f;
constexpr float kMoveScale = 10;
constexpr float kPickupDuration = 15;
constexpr float kPickupVolume = 0.9f;
constexpr float kSlowTime = 0.8f;
constexpr float kHyperTime = 1;
constexpr float kAfterBurnTime = 1.3f;
constexpr float kDeathDelay = 0.5f;
constexpr float kStarLingers = 0.2f;
constexpr float kStarScale = 0.2f;
constexpr double kBlinkStep = 0.25;
constexpr int kLastBlinkStep = 8;

// The order must match the names loaded in start, because each value is used as an index into
// list: kMissile is 2, and the third name loaded is "Missile".
enum Clip : std::size_t { kStar, kCloseCall, kMissile, kKrypton, kMagnet, kSlowTimeClip, kHyper };
}  // namespace

// Null until start has found the tagged object, and also when that object has no UIManager, so
// callers test the result before using it.
UIManager* OldPlayer::ui() const { return controller ? controller->get<UIManager>() : nullptr; }

// A missing source or a clip index past the end of list is silently skipped. Since the sound comes
// from the ship's source, pickups can be destroyed right after this call.
void OldPlayer::play(std::size_t clip, float volume) {
  if (Source && clip < list.size()) Source->playOneShot(list[clip], volume);
}

void OldPlayer::start() {
  currentNormalTime = 1;
  show(Canvas1, false);
  const vx::SettingsStore& store = world().settings();
  speed = read(store, keys::Sensitivity);
  Hypindex = read(store, keys::HypIndex);
  world().time().timeScale = 1;
  pos = {0, 0, 0};
  transform().setPosition(pos);
  // Emptied first so that a second run of start does not append the clips twice.
  list.clear();
  for (const char* name :
       {"StarShot", "CloseCall", "Missile", "Krypton", "Magnet", "SlowTime", "Hyper"}) {
    list.push_back(vx::AudioClip{name});
  }
  FreshStart();
  controller = world().findWithTag("ManagerUI");
  Source = object().get<vx::AudioSource>();
  cCamera = world().findWithTag("MainCamera");
}

// Setting dead to false lets update steer and onTriggerEnter react again, and clearing
// deathFreeze_ lets the next update restart the clock. The three pickup durations also go back to
// 15 here, overwriting values set earlier.
void OldPlayer::FreshStart() {
  LeftRightOff();
  dead = false;
  deathFreeze_ = false;
  world().application().screenNeverSleeps = true;
  for (const vx::Ref<vx::Object>* part :
       {&AfterBurn, &Explosion, &restartScreen, &magnet, &useLife}) {
    show(*part, false);
  }
  show(vehicle, true);
  MagnetTime = kPickupDuration;
  SlowDownTime = kPickupDuration;
  HyperVelocityTime = kPickupDuration;
}

void OldPlayer::update() {
  const UIManager* manager = ui();
  // Without a manager the ship counts as not allowed to move. Once dead, inputX simply keeps its
  // last value, since neither branch writes it.
  if (!manager || !manager->canMove || Paused) {
    inputX = 0;
  } else if (!dead) {
    inputX = world().input().acceleration.x;
    showSideEffects();
    bank();
    moveSideways();
  }
  const vx::Vec3 at = transform().position();
  // Runs even when steering is off: x is held within -20 to 20, and y and z are forced to 0, so
  // any drift off the track line lasts at most until this step.
  transform().setPosition({std::clamp(at.x, -kTrackHalfWidth, kTrackHalfWidth), 0, 0});
  // Rewritten every frame, so a pause needs no saved scale: when Paused clears, currentNormalTime
  // still holds the running effect's value, such as 0.8.
  world().time().timeScale = Paused || deathFreeze_ ? 0.0f : currentNormalTime;
}

void OldPlayer::showSide(std::size_t index, bool visible) {
  if (index < leftRight.size()) show(leftRight[index], visible);
}

// Tilts from -0.1 to 0.1, both ends included, light neither side. The opposite side is hidden
// before one is shown, so the two are not lit together.
void OldPlayer::showSideEffects() {
  if (inputX < -kSideEffectThreshold) {
    showSide(0, false);
    showSide(1, true);
  } else if (inputX > kSideEffectThreshold) {
    showSide(1, false);
    showSide(0, true);
  } else {
    LeftRightOff();
  }
}

void OldPlayer::bank() {
  // At full bank the angle is taken back to 0 for one frame; the model holds its last tilt.
  if (rotation <= -kMaxBank || rotation >= kMaxBank) {
    rotation = 0;
    return;
  }
  // With angle at 50, a tilt of 0.5 banks 25 degrees, while 0.8 gives 40 and is cut to 35, which
  // triggers the reset above on the next frame.
  rotation = inputX * angle;
  if (rotation == 0) return;
  rotation = std::clamp(rotation, -kMaxBank, kMaxBank);
  // Only the z angle is replaced; x and y are read back so that the model's other tilts survive.
  const vx::Vec3 current = vx::toEulerDegrees(transform().localRotation());
  transform().setLocalRotation(vx::eulerDegrees({current.x, current.y, rotation}));
}

void OldPlayer::moveSideways() {
  // For example, a tilt of 0.5 at speed 1 over a 0.02 second frame moves 0.5 * 1 * 0.02 * 10 = 0.1
  // units. Invert flips this movement only; the bank and side effects follow the raw tilt.
  const float distance = inputX * speed * world().time().deltaTime * kMoveScale;
  transform().translate((Invert ? -vx::kRight : vx::kRight) * distance);
}

// Exact object names are tested before tags, so a named pickup is handled as that pickup whatever
// its tag. The spellings, "Kyrptonite" included, must equal the objects' names. Contacts are
// ignored while dead, which also covers the time before start, as dead begins true.
void OldPlayer::onTriggerEnter(vx::Collider& other) {
  if (dead) return;
  vx::Object& touched = other.object();
  const std::string& name = touched.name();
  UIManager* manager = ui();
  if (name == "DarkMatter(Clone)") {
    pickUpDarkMatter(touched);
  } else if (name == "Kyrptonite(Clone)") {
    play(kKrypton, kPickupVolume);
    if (manager) manager->livesCount(1);
    world().destroy(touched);
  } else if (name == "HyperVelocityStar(Clone)") {
    pickUpHyperVelocity(touched);
  } else if (name == "MagneticStar(Clone)") {
    play(kMagnet, kPickupVolume);
    show(magnet, true);
    if (manager) manager->MagnetTextCall();
    invoke("magnetEffectCancel", MagnetTime);
  } else if (touched.compareTag("Star")) {
    collectStar(touched);
  } else if (touched.compareTag("Enemy")) {
    hitByEnemy(touched);
  } else if (touched.compareTag("CloseCall")) {
    Volume = world().random().range(0.5f, 0.7f);
    if (manager) {
      manager->UpdateScore(2);
      manager->CloseCall();
    }
    play(kCloseCall, Volume);
  }
}

void OldPlayer::pickUpDarkMatter(vx::Object& pickup) {
  play(kSlowTimeClip, kPickupVolume);
  if (UIManager* manager = ui()) manager->DarkMatter();
  world().destroy(pickup);
  // Must come before currentNormalTime changes, because the first effect saves that value as the
  // one to return to.
  beginTimeEffect();
  currentNormalTime = kSlowTime;
  world().time().timeScale = kSlowTime;
  invoke("DarkmatterEffectCancel", SlowDownTime);
}

void OldPlayer::pickUpHyperVelocity(vx::Object& pickup) {
  play(kHyper, kPickupVolume);
  if (cCamera) {
    // An end time of 0: the view turns and is told to turn back at once.
    const vx::Value endTime[] = {vx::Value{0.0f}};
    peers::call(peers::offering(*cCamera, "CameraRotation", 1), "CameraRotation", endTime);
  }
  if (UIManager* manager = ui()) manager->HyperText();
  beginTimeEffect();
  currentNormalTime = kHyperTime;
  world().time().timeScale = kHyperTime;
  invoke("ScoreMultiplier", HyperVelocityTime);
  world().destroy(pickup);
}

void OldPlayer::collectStar(vx::Object& star) {
  vx::Random& random = world().random();
  Volume = random.range(0.5f, 0.7f);
  const vx::Vec3 at = star.transform().position();
  // The star jumps to a spot 10 units ahead of the ship at height 2, shifted by up to 0.2
  // sideways, and shrinks to a fifth. It stays visible there for 0.2 seconds before it is
  // destroyed.
  star.transform().setPosition(
      {at.x + random.range(-0.2f, 0.2f), 2, transform().position().z + 10});
  star.transform().setLocalScale({kStarScale, kStarScale, kStarScale});
  world().destroy(star, kStarLingers);
  play(kStar, Volume);
  if (UIManager* manager = ui()) manager->UpdateScore(1);
}

void OldPlayer::hitByEnemy(vx::Object& enemy) {
  world().destroy(enemy);
  // Set before the call to died, which returns at once unless dead is already true; its argument
  // is not looked at.
  dead = true;
  died(true);
  invoke("Restarts", kDeathDelay);
}

void OldPlayer::died(bool) {
  if (!dead) return;
  show(useLife, true);
  show(vehicle, false);
  // The clock runs on for half a second so that the explosion can be seen before StopTime freezes
  // the game.
  invoke("StopTime", kDeathDelay);
  show(Explosion, true);
  if (Explosion) world().instantiate(*Explosion, transform().position(), vx::identityRotation());
}

void OldPlayer::Restarts() { show(restartScreen, true); }

void OldPlayer::StopTime() {
  world().time().timeScale = 0;
  // After death the freeze holds until the ship starts afresh, not just until the next frame.
  deathFreeze_ = dead;
}

bool OldPlayer::isStopped() { return world().time().timeScale == 0; }

// Example: slow time starts at scale 1, saving 1 and setting 0.8; the afterburner then raises the
// count to 2 and sets 1.3 without saving. Its release leaves the count at 1 and the scale at 1.3,
// and when slow time ends the count reaches 0 and the scale returns to 1.
void OldPlayer::beginTimeEffect() {
  if (timeEffects_++ == 0) LastTimeScale = currentNormalTime;
}

// True when no effect is left running. The count is kept from going below 0.
bool OldPlayer::endTimeEffect() {
  if (timeEffects_ > 0) --timeEffects_;
  return timeEffects_ == 0;
}

void OldPlayer::ScoreMultiplier() {
  if (endTimeEffect()) world().time().timeScale = LastTimeScale;
}

void OldPlayer::DarkmatterEffectCancel() {
  if (!endTimeEffect()) return;
  currentNormalTime = LastTimeScale;
  world().time().timeScale = LastTimeScale;
}

void OldPlayer::magnetEffectCancel() { show(magnet, false); }

// Only records the state; the next update stops or restarts the clock and zeroes the tilt.
void OldPlayer::PauseGame(bool paused) { Paused = paused; }
void OldPlayer::checkInvert(bool Inverts) { Invert = Inverts; }

void OldPlayer::SliderSpeed(float Sensitivity) {
  speed = Sensitivity;
  world().settings().flush();
}

void OldPlayer::FireMissele() {
  if (missele) {
    // The copy appears 2 units ahead of the ship and takes its rotation. Without a template
    // nothing is launched, but the sound still plays.
    world().instantiate(*missele, transform().position() + vx::Vec3{0, 0, 2},
                        transform().rotation());
  }
  Volume = world().random().range(0.7f, 1.0f);
  play(kMissile, Volume);
}

void OldPlayer::misseleActiveFalse() { show(missele, false); }

void OldPlayer::UpgradeHyperVelocity() {
  Hypindex += 1;
  write(world().settings(), keys::HypIndex, Hypindex);
}

void OldPlayer::Powers() {
  const vx::Input& input = world().input();
  if (input.touches.empty()) return;
  // The first touch alone decides: on a screen 1080 wide its x must be below 540. Once it passes,
  // every touch is handled, wherever it lies.
  if (input.touches.front().position.x >= static_cast<float>(input.screenWidth) / 2) return;
  for (const vx::Touch& touch : input.touches) {
    if (touch.phase == vx::TouchPhase::Began) {
      show(AfterBurn, true);
      beginTimeEffect();
      currentNormalTime = kAfterBurnTime;
    } else if (touch.phase == vx::TouchPhase::Ended || touch.phase == vx::TouchPhase::Canceled) {
      // A cancelled touch ends the burn too, or the ship would stay fast.
      show(AfterBurn, false);
      if (endTimeEffect()) currentNormalTime = LastTimeScale;
    }
  }
}

// Runs as a coroutine of 8 steps of 0.25 seconds, 2 seconds in all, with the collider off so the
// ship can't be hit through it. Even steps show the ship and odd ones hide it. Passing false just
// clears Resets and ends.
vx::Routine OldPlayer::Reset_Resume(bool Reset) {
  Resets = Reset;
  if (!Resets) co_return;
  const vx::Ref<vx::CapsuleCollider> hull(object().get<vx::CapsuleCollider>());
  for (int step = 0; step < kLastBlinkStep; ++step) {
    if (step == 0 && hull) hull->setEnabled(false);
    show(vehicle, step % 2 == 0);
    co_await vx::WaitSeconds{kBlinkStep};
  }
  // Step 7 leaves the ship hidden, so it must be shown again here. The collider is tested once
  // more because the waits give it time to disappear.
  if (hull) hull->setEnabled(true);
  show(vehicle, true);
  Resets = false;
}

// Nothing is stopped: the blink always runs its course.
void OldPlayer::StopReset_Couroutine() {}

void OldPlayer::LeftRightOff() {
  for (const vx::Ref<vx::Object>& side : leftRight) show(side, false);
}

// The method names passed to invoke, such as "Restarts" and "DarkmatterEffectCancel", are
// registered here as text, so renaming one means changing both places.
void OldPlayer::describe(vx::TypeBuilder<OldPlayer>& t) {
  t.name("OldPlayer")
      .field("Volume", &OldPlayer::Volume)
      .field("leftRight", &OldPlayer::leftRight)
      .field("restartScreen", &OldPlayer::restartScreen)
      .field("vehicle", &OldPlayer::vehicle)
      .field("dead", &OldPlayer::dead)
      .field("AfterBurn", &OldPlayer::AfterBurn)
      .field("speed", &OldPlayer::speed)
      .field("Invert", &OldPlayer::Invert)
      .field("magnet", &OldPlayer::magnet)
      .field("useLife", &OldPlayer::useLife)
      .field("Paused", &OldPlayer::Paused)
      .field("Explosion", &OldPlayer::Explosion)
      .field("list", &OldPlayer::list)
      .field("MagnetTime", &OldPlayer::MagnetTime)
      .field("SlowDownTime", &OldPlayer::SlowDownTime)
      .field("HyperVelocityTime", &OldPlayer::HyperVelocityTime)
      .field("controller", &OldPlayer::controller)
      .field("cCamera", &OldPlayer::cCamera)
      .field("Source", &OldPlayer::Source)
      .field("pos", &OldPlayer::pos)
      .field("Canvas1", &OldPlayer::Canvas1)
      .field("inputX", &OldPlayer::inputX)
      .field("Hypindex", &OldPlayer::Hypindex)
      .field("currentNormalTime", &OldPlayer::currentNormalTime)
      .field("LastTimeScale", &OldPlayer::LastTimeScale)
      .field("missele", &OldPlayer::missele)
      .field("rotation", &OldPlayer::rotation)
      .field("angle", &OldPlayer::angle)
      .field("Resets", &OldPlayer::Resets)
      .field("PlayerMoved", &OldPlayer::PlayerMoved)
      .field("ButtonTilt", &OldPlayer::ButtonTilt)
      .field("MobileInput", &OldPlayer::MobileInput)
      .field("button", &OldPlayer::button)
      .field("tilt", &OldPlayer::tilt)
      .field("HypyerVelocityUpgrades", &OldPlayer::HypyerVelocityUpgrades)
      .field("requiredOrbits", &OldPlayer::requiredOrbits)
      .field("GameMusic", &OldPlayer::GameMusic)
      .field("turn", &OldPlayer::turn)
      .field("KryptoniteTime", &OldPlayer::KryptoniteTime)
      .field("left", &OldPlayer::left)
      .field("coinPos", &OldPlayer::coinPos)
      .field("offset", &OldPlayer::offset)
      .field("rotationz", &OldPlayer::rotationz)
      .field("LoadingScreen", &OldPlayer::LoadingScreen)
      .field("inputY", &OldPlayer::inputY)
      .field("Game_Audio", &OldPlayer::Game_Audio)
      .op("FreshStart", &OldPlayer::FreshStart)
      .op("PauseGame", &OldPlayer::PauseGame)
      .op("checkInvert", &OldPlayer::checkInvert)
      .op("SliderSpeed", &OldPlayer::SliderSpeed)
      .op("died", &OldPlayer::died)
      .op("Restarts", &OldPlayer::Restarts)
      .op("StopTime", &OldPlayer::StopTime)
      .op("isStopped", &OldPlayer::isStopped)
      .op("ScoreMultiplier", &OldPlayer::ScoreMultiplier)
      .op("DarkmatterEffectCancel", &OldPlayer::DarkmatterEffectCancel)
      .op("magnetEffectCancel", &OldPlayer::magnetEffectCancel)
      .op("FireMissele", &OldPlayer::FireMissele)
      .op("misseleActiveFalse", &OldPlayer::misseleActiveFalse)
      .op("UpgradeHyperVelocity", &OldPlayer::UpgradeHyperVelocity)
      .op("Powers", &OldPlayer::Powers)
      .op("Reset_Resume", &OldPlayer::Reset_Resume)
      .op("StopReset_Couroutine", &OldPlayer::StopReset_Couroutine)
      .op("LeftRightOff", &OldPlayer::LeftRightOff);
}

}  // namespace game
