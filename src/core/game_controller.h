// The wave spawner: while a run goes it drops a random wave object every 7 to 11 seconds, stars
// in three lanes every 4 seconds, and swaps the surrounding environment on a 30, 77 and 15 second
// cycle. Once a galaxy's objectives are met it clears the track and sends the boss, and it lays
// out the finale when the boss goes down.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/behaviour.h"
#include "platform/math.h"

namespace game {

class Player;
class UIManager;

class GameController : public vx::Behaviour<GameController> {
 public:
  // Fields, in the order the scene knows them. (scene) marks what the scene supplies.
  vx::Ref<vx::Object> BossKiEnterence;  // (scene) marker laid along the boss's path
  vx::Ref<vx::Object> Enviroment;       // (scene) the boss fight's environment
  bool bossBejhDiya = false;            // the boss is on its way: the environments stay put
  vx::Ref<vx::Object> Boss;             // (scene)
  vx::Ref<vx::Object> player;
  std::vector<vx::Ref<vx::Object>> Enemies;  // (scene) the three environments, used in turn
  bool beenHere = true;
  std::int32_t DushmanNumber = 0;  // the environment the cycle creates next
  float CoinDelay = 0;
  float CoinStartDelay = 0;
  float CoinInsDelay = 0;
  vx::Vec3 spwanPosition{0, 0, 0};           // (scene)
  vx::Vec3 CoinRotation{0, 0, 0};            // Euler degrees of every star dropped
  std::vector<vx::Ref<vx::Object>> Objects;  // (scene) the wave objects
  vx::Ref<vx::Object> coin;                  // (scene) the collectible star
  std::int32_t MaxPlayed = 0;                // environment changes in this run
  vx::Vec3 playerPos{0, 0, 0};

  vx::Routine ObjectWaves(std::int32_t min, std::int32_t max);
  vx::Routine coinWave(std::int32_t max, std::int32_t min);
  vx::Routine EnviromentControl();

  void BossBejho();
  vx::Routine BossBejhnayKiTayari(std::int32_t i);
  void BossKJaneKiKhushi();
  vx::Routine BossKiTabahi();

  void start() override;
  static void describe(vx::TypeBuilder<GameController>& t);

 private:
  UIManager* ui();
  void dropStar(std::int32_t max, std::int32_t min);
  void replaceEnvironment(const char* firstTag, const char* secondTag, std::size_t next);
  void clearForBoss();
  void markerRow(float z);

  vx::Ref<UIManager> ui_;
};

}  // namespace game
