// Two streams of asteroid-like enemies either side of the middle of the lane, each sent in
// batches of twelve to fifteen with a random spacing.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/behaviour.h"
#include "platform/math.h"

namespace game {

class EnemyInstantiate : public vx::Behaviour<EnemyInstantiate> {
 public:
  vx::Vec3 EnemyPos{};   // (scene) its y and z are where the enemies appear; x is drawn
  float InsDelay = 0;    // spacing after each enemy, drawn afresh every time
  float StartDelay = 0;  // (scene) pause before each batch
  float Interval = 0;    // (scene) pause after each batch, and the re-check while the ship is dead

 private:
  std::vector<vx::Ref<vx::Object>> planets;  // the enemy templates, in the holder's child order

 public:
  vx::Ref<vx::Object> AsteroidsHolder;  // (scene) holds the enemy templates as its children

  void start() override;
  vx::Routine EnemyWaveLeft(std::int32_t min, std::int32_t max);
  static void describe(vx::TypeBuilder<EnemyInstantiate>& t);

 private:
  vx::Ref<vx::Object> ship;
  bool shipIsDead();
};

}  // namespace game
