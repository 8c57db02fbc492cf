// The ship controller: the ship's state (alive, paused, health, laser heat, bombs, power-ups and
// their durations), its sideways steering, and the time scale it restores after every frame.
// Contacts, power-ups, weapons and upgrades extend the class in their own files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/death_cause.h"
#include "platform/animator.h"
#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/widgets.h"

namespace game {

class AudioScript;
class UIManager;

class Player : public vx::Behaviour<Player> {
 public:
  Player();

  // Fields, in the order the scene knows them. (scene) marks what the scene supplies.
  std::int32_t TabahHoneWaleyDroids = 0;
  bool isFiringMisseles = false;  // the missile trigger is held
  vx::Ref<vx::Object> aim;        // (scene) reticle, shown while the ship can fire
  vx::Ref<vx::Object> GetFire;    // (scene) burning-ship effect after death
  vx::Ref<vx::Object> Rocket;     // (scene) template of the laser shot
  bool PlayerMoved = false;
  bool ButtonOrTilt = false;          // true: tilt steering; false: on-screen buttons
  vx::Ref<vx::Object> restartScreen;  // (scene) the panel shared by pause and death
  vx::Ref<vx::Object> vehicle;        // (scene) the visible ship model
  bool dead = true;                   // dead, or the run has not begun
  vx::Ref<vx::Object> EndGameSound;   // (scene) template created where the ship dies
  bool Invert = false;
  vx::Ref<vx::Object> Shield;  // (scene) shown while the shield runs
  bool MagneticField = false;
  vx::Ref<vx::Object> useLife;  // (scene) the revive offer on the death screen
  bool Paused = false;
  std::int32_t MagnetTime = 0;
  std::int32_t SlowDownTime = 0;
  std::int32_t HyperVelocityTime = 0;
  std::int32_t ShieldTimer = 0;
  std::int32_t NoOfBombs = 0;
  vx::Ref<vx::Image> Health;  // (scene) health bar, fill = health / 100
  float health = 0;
  std::int32_t maxHealth = 0;
  float speed = 0;
  vx::Ref<vx::Object> controller;  // the interface manager's object
  vx::Ref<vx::Object> cCamera;     // the main camera's object
  vx::Vec3 pos{0, 0, 0};
  vx::Ref<vx::Object> LoadingScreen;  // (scene)
  float inputX = 0;                   // sideways input: tilt x or the on-screen controls
  float currentNormalTime = 0;        // the time scale while not paused
  float LastTimeScale = 0;
  vx::Ref<vx::Object> missele;  // (scene) template of the missile
  float rotation = 0;
  vx::Ref<vx::Object> GameController;
  float angle = -15;
  bool isInSlowDown = false;  // while true the steering animation holds still
  std::int32_t PlayerLoading = 0;
  vx::Ref<vx::Animator> anim;
  vx::Ref<vx::Object> Blast;  // (scene) template of the explosion
  bool Resets = false;
  float isCool = 0;              // laser heat; firing stops at 0.9
  vx::Ref<vx::Image> CoolDown;   // (scene) heat bar
  bool isFiringRockets = false;  // the laser trigger is held
  std::int32_t priceOfCoolDownUpgrade = 0;
  std::int32_t priceOfHpyerVelocityUpgrade = 0;
  std::int32_t PriceOfDarkMatter = 0;
  std::int32_t PriceOfMagnet = 0;
  float CoolDownDuration = 0;                     // heat added per laser shot
  std::vector<vx::Ref<vx::Image>> UpgradeImages;  // (scene) level bars of the upgrades screen
  std::vector<vx::Ref<vx::Text>> Price;           // (scene) price labels, same index
  std::int32_t price = 0;
  std::vector<vx::Ref<vx::Button>> UpgradeButtons;  // (scene) purchase buttons, same index
  // Set by the contact that kills the ship, for the death screen; the contacts do not read it.
  DeathCause deathCause = DeathCause::None;

  // Set-up and steering.
  void StartLoading();
  void FreshStart();
  void MoveLeftRight();
  void Animate(float Dir);
  void pause();
  void PauseGame(bool paused);
  void checkInvert(bool Inverts);
  void StopTime();
  bool isStopped();
  void GetFireOff();
  void Restarts();
  void UIManagerNotFound();

  // Contacts, health, death and revive.
  void SehatTabdeelKero();
  void died(bool dies);
  void StopTimeOnDead();
  vx::Routine Reset_Resume(bool Reset);
  void StopReset_Couroutine();

  // Timed power-ups.
  void DarkmatterEffectCancel();
  void magnetEffectCancel();
  void ShieldEffectCancel();
  vx::Routine hyperFire();

  // Weapons.
  void FireMissele(bool Misseles);
  void isFiring(bool fireRockets);
  void CheckFiring();
  void CoolDownTimer();
  vx::Routine FireRocketContinuesly();
  vx::Routine FireMisseleContiously();
  void DestroyAllEnemies();
  vx::Routine DetroyEnemies(std::vector<vx::Ref<vx::Object>> Enemies,
                            std::vector<vx::Ref<vx::Object>> Planets);
  vx::Routine DetroyDroids(std::vector<vx::Ref<vx::Object>> Droids);
  vx::Routine DestroyRockets(std::vector<vx::Ref<vx::Object>> Droids);

  // Upgrades screen.
  void CheckAllForUpgrades();
  std::int32_t CoolDownTimeCheck();
  std::int32_t priceAndImage(std::int32_t hypt, std::int32_t sno);
  void StopInteractionWithButtons();
  void UpgradeCoolDown();
  void multipleUpgrades(std::int32_t sno);
  // What the screen needs to show whether a press of item `item`'s button would buy anything, at
  // the stored level: the price of its next purchase (0 at the top level, or at a level the
  // price table does not name), and whether it is at its top level.
  std::int32_t nextUpgradePrice(std::size_t item) const;
  bool upgradeAtTop(std::size_t item) const;

  void start() override;
  void update() override;
  void lateUpdate() override;
  void onTriggerEnter(vx::Collider& other) override;
  static void describe(vx::TypeBuilder<Player>& t);

 private:
  UIManager* ui() const;
  AudioScript* audio() const;
  void banner(std::string text);
  void takeDamage(float damage, DeathCause cause);
  void collectStar(vx::Object& star);
  void pickUpHealth();
  void hitByEnemy(vx::Object& enemy);
  void hitByPlanet(vx::Object& planet);
  void passedClose();
  void hitByRocket(vx::Object& rocket);
  void hitByDroid(vx::Object& droid);
  void pickUpDarkMatter(vx::Object& pickup);
  void pickUpKryptonite(vx::Object& pickup);
  void pickUpBomb(vx::Object& pickup);
  void pickUpHyperVelocity(vx::Object& pickup);
  void pickUpMagnet();
  void pickUpShield();
  void blastAtShip();
  void setHullTouchable(bool touchable);
  vx::Text* priceLabel(std::size_t index) const;
  vx::Image* upgradeBar(std::size_t index) const;
  vx::Button* upgradeButton(std::size_t index) const;
};

}  // namespace game
