// The earlier ship controller, kept beside the current one: tilt-only steering with a banking
// model, its own pickups, stars, close calls and enemy contacts, its own clips, and the time
// scale for pause, slow time, hyper velocity and the touch afterburner.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/behaviour.h"
#include "platform/collider.h"
#include "platform/math.h"
#include "platform/sound.h"

namespace game {

class UIManager;

class OldPlayer : public vx::Behaviour<OldPlayer> {
 public:
  // Fields, in the order the scene knows them. (scene) marks what the scene supplies.
  float Volume = 0;                            // of the last star, close-call or missile sound
  std::vector<vx::Ref<vx::Object>> leftRight;  // (scene) banking effects: 0 right, 1 left
  vx::Ref<vx::Object> restartScreen;           // (scene) shown after death
  vx::Ref<vx::Object> vehicle;                 // (scene) the visible ship model
  bool dead = true;                            // dead, or not yet set up
  vx::Ref<vx::Object> AfterBurn;               // (scene)
  float speed = 0;                             // sideways speed factor ("Sensitivity")
  bool Invert = false;                         // tilt direction inverted
  vx::Ref<vx::Object> magnet;                  // (scene) the magnet field
  vx::Ref<vx::Object> useLife;                 // (scene) the use-a-life prompt
  bool Paused = false;
  vx::Ref<vx::Object> Explosion;    // (scene) template of the death explosion
  std::vector<vx::AudioClip> list;  // the seven clips, loaded at set-up
  float MagnetTime = 0;
  float SlowDownTime = 0;
  float HyperVelocityTime = 0;
  vx::Ref<vx::Object> controller;   // the interface manager's object
  vx::Ref<vx::Object> cCamera;      // the main camera's object
  vx::Ref<vx::AudioSource> Source;  // the own object's source; every clip plays through it
  vx::Vec3 pos{0, 0, 0};
  vx::Ref<vx::Object> Canvas1;  // (scene) hidden at set-up
  float inputX = 0;             // the accelerometer's x while the ship may steer
  std::int32_t Hypindex = 0;    // hyper-velocity upgrade level ("HypIndex")
  float currentNormalTime = 0;  // the time scale while not paused
  float LastTimeScale = 0;      // the time scale to return to when timed effects end
  vx::Ref<vx::Object> missele;  // (scene) template of the missile
  float rotation = 0;           // bank angle, degrees
  float angle = 0;              // (scene) bank degrees per unit of tilt
  bool Resets = false;          // the blink after a revive is running

  // Kept for the scenes that still set them; the controller never reads them.
  bool PlayerMoved = false;
  std::vector<vx::Ref<vx::Object>> ButtonTilt;
  bool MobileInput = false;
  bool button = false;
  bool tilt = false;
  std::vector<vx::Ref<vx::Object>> HypyerVelocityUpgrades;
  std::vector<std::int32_t> requiredOrbits{-20, -40, -80, -160, -320};
  vx::AudioClip GameMusic;
  float turn = 0;
  float KryptoniteTime = 0;
  bool left = false;
  vx::Vec3 coinPos{0, 0, 0};
  float offset = 0;
  float rotationz = 0;
  vx::Ref<vx::Object> LoadingScreen;
  float inputY = 0;
  bool Game_Audio = false;

  void FreshStart();
  void PauseGame(bool paused);
  void checkInvert(bool Inverts);
  void SliderSpeed(float Sensitivity);
  void died(bool dies);
  void Restarts();
  void StopTime();
  bool isStopped();
  void ScoreMultiplier();
  void DarkmatterEffectCancel();
  void magnetEffectCancel();
  void FireMissele();
  void misseleActiveFalse();
  void UpgradeHyperVelocity();
  void Powers();
  vx::Routine Reset_Resume(bool Reset);
  void StopReset_Couroutine();
  void LeftRightOff();

  void start() override;
  void update() override;
  void onTriggerEnter(vx::Collider& other) override;
  static void describe(vx::TypeBuilder<OldPlayer>& t);

 private:
  UIManager* ui() const;
  void play(std::size_t clip, float volume);
  void showSide(std::size_t index, bool visible);
  void showSideEffects();
  void bank();
  void moveSideways();
  void collectStar(vx::Object& star);
  void hitByEnemy(vx::Object& enemy);
  void pickUpDarkMatter(vx::Object& pickup);
  void pickUpHyperVelocity(vx::Object& pickup);
  // Timed changes of time overlap: the scale to return to is the one from before the first,
  // and it returns only when the last has ended.
  void beginTimeEffect();
  bool endTimeEffect();

  int timeEffects_ = 0;       // timed changes of time still running
  bool deathFreeze_ = false;  // time stays stopped after death until a fresh start
};

}  // namespace game
