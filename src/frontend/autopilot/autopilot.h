// A stand-in player for demos, soak tests and benchmarks. Before each frame it looks down the
// track and works the same inputs a player has: the tilt, the two fire triggers and the bomb;
// between runs it taps through the menus, revives and restarts. It is meant to be plausible, not
// clever: it collects stars, shoots enemies and sometimes dies.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frontend/autopilot/run_navigator.h"
#include "platform/ref.h"

namespace vx {
class Object;
class World;
}  // namespace vx

namespace game {

class UIManager;

class Autopilot {
 public:
  // Totals over every run played since the autopilot took over.
  struct Summary {
    std::int32_t stars = 0;
    std::int32_t destruction = 0;
    std::int32_t bestHit = 0;
    int runs = 0;
    int deaths = 0;
    int revives = 0;
    int restarts = 0;
    int galaxiesCleared = 0;
    int missilesFired = 0;
    int laserShotsFired = 0;
    int bombsUsed = 0;
    std::int64_t objectsCreated = 0;
    std::int64_t objectsDestroyed = 0;
    std::int64_t frames = 0;
  };

  // `controls` is what it picks at the control choice.
  explicit Autopilot(vx::World& world, Controls controls = Controls::Tilt)
      : world_(world), navigator_(world, {.controls = controls}) {}

  // Reads the scene and sets this frame's inputs; call before World::frame.
  void drive();
  // Revives (or restarts) this long after each death, in seconds; 0 leaves the ship dead.
  void setReviveDelay(float seconds) { navigator_.choices().reviveDelay = seconds; }
  const Summary& summary();
  std::string describeSummary();

 private:
  struct Seen {
    vx::Ref<vx::Object> object;
  };
  float chooseLane(float shipX) const;
  void fire(float shipX);
  void countProjectiles();
  void countDeaths();
  void bankRun(UIManager* ui);

  vx::World& world_;
  RunNavigator navigator_;
  Summary summary_;
  bool wasDead_ = true;      // the ship starts dead until its set-up runs
  bool runCounted_ = false;  // the ship of this run has been switched on
  // The run being played (a scene load makes a new one) and the totals of those before it.
  vx::Ref<UIManager> run_;
  std::int32_t runStars_ = 0;
  std::int32_t runDestruction_ = 0;
  std::int32_t bankedStars_ = 0;
  std::int32_t bankedDestruction_ = 0;
  bool missileHeld_ = false;
  bool laserHeld_ = false;
  std::vector<Seen> projectiles_;
};

}  // namespace game
