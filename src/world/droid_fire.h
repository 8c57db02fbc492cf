// The armed droids: the boss that ends a galaxy (fires from five muzzles, shows its damage and
// clears the level when destroyed) and the ordinary droid ships that shoot from far down the
// track and count toward the droid-ship objectives.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/behaviour.h"
#include "platform/widgets.h"

namespace game {

class DroidFire : public vx::Behaviour<DroidFire> {
  // Fields in the order the scene knows them, the private one among them.
 public:
  vx::Ref<vx::Object> Laser;  // (scene) the laser shot
  float posy = 0;             // (scene) the height an ordinary droid fires at
  float Health = 100;         // overwritten at set-up

 private:
  float maxHealth = 0;  // the health at set-up: the bar's and the damage stages' full mark

 public:
  vx::Ref<vx::Image> tasveer;               // (scene) the health bar
  std::vector<vx::Ref<vx::Object>> ts;      // (scene) the boss's five muzzles
  vx::Ref<vx::Object> PechaKernayWaliGoli;  // (scene) the boss's chasing shot
  bool isBossDroid = false;                 // (scene)
  std::vector<vx::Ref<vx::Object>> Fires;   // (scene) damage effects, switched on for good

  void SehatTabdeelKero();
  void DroidKChallangeKoSamajhneyWala();
  vx::Routine BossKiGolian();
  vx::Routine GolianMaar();
  // Outlives the boss that starts it, so it belongs to no droid.
  static vx::Routine SubkoTabahKero(vx::World& world, std::vector<vx::Ref<vx::Object>> Rockets);

  void start() override;
  void onCollisionEnter(vx::Collider& other) override;
  void onTriggerEnter(vx::Collider& other) override;
  static void describe(vx::TypeBuilder<DroidFire>& t);

 private:
  void struckBy(vx::Object& other);
  void bossStruck();
  void bossDestroyed();
  void UpdateHealth();
  void UpdateKillScore();
  void updateScoreOnBulletHit(std::int32_t score);
  void switchOn(std::size_t effect);
  bool shipDead() const;
};

}  // namespace game
