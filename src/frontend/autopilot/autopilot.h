// A stand-in player for demos, soak tests and benchmarks. Before each frame it looks down the
// track and works the same inputs a player has: the tilt, the two fire triggers and the bomb. It
// is meant to be plausible, not clever: it collects stars, shoots enemies and sometimes dies.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ref.h"

namespace vx {
class Object;
class World;
}  // namespace vx

namespace game {

class Autopilot {
 public:
  struct Summary {
    std::int32_t stars = 0;
    std::int32_t destruction = 0;
    std::int32_t bestHit = 0;
    int deaths = 0;
    int revives = 0;
    int missilesFired = 0;
    int laserShotsFired = 0;
    int bombsUsed = 0;
    std::int64_t objectsCreated = 0;
    std::int64_t objectsDestroyed = 0;
    std::int64_t frames = 0;
  };

  explicit Autopilot(vx::World& world) : world_(world) {}

  // Reads the scene and sets this frame's inputs; call before World::frame.
  void drive();
  // Revives the ship this long (scaled seconds) after each death; 0 leaves it dead.
  void setReviveDelay(float seconds) { reviveDelay_ = seconds; }
  const Summary& summary();
  std::string describeSummary();

 private:
  struct Seen {
    vx::Ref<vx::Object> object;
  };
  float chooseLane(float shipX) const;
  void fire(float shipX);
  void countProjectiles();
  void handleDeath();

  vx::World& world_;
  Summary summary_;
  bool wasDead_ = true;  // the ship starts dead until its set-up runs
  double diedAt_ = 0;
  float reviveDelay_ = 3.0f;
  bool missileHeld_ = false;
  bool laserHeld_ = false;
  std::vector<Seen> projectiles_;
};

}  // namespace game
