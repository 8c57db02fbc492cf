/*
 * Health rises in a straight line: 0 cleared gives 200, 3 gives 350 and 11 gives 750, while 12
 * falls back to 200.
 */
#include "world/boss_health.h"

namespace game {

namespace {
constexpr float kFirstBossHealth = 200;
constexpr float kHealthPerClearedGalaxy = 50;
constexpr std::int32_t kLastGalaxyWithBoss = 11;
}  // namespace

float bossHealthFor(std::int32_t passedLevels) {
  if (passedLevels < 0 || passedLevels > kLastGalaxyWithBoss) return kFirstBossHealth;
  return kFirstBossHealth + kHealthPerClearedGalaxy * static_cast<float>(passedLevels);
}

}  // namespace game
