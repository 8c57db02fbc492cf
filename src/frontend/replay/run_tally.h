// Follows a session frame by frame and notes each run in it: where it began (the ship switched
// on), its galaxy, stars, destruction and best hit, and how it ended. A recording and its replay
// tally alike, so the runs a replay lists are those that were played.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ref.h"

namespace vx {
class World;
}

namespace game {

class UIManager;

struct RunResult {
  std::int64_t startFrame = 0;  // frames played before the ship was switched on
  std::int64_t endFrame = 0;    // frames played when it was last seen
  std::int32_t galaxy = 0;
  std::int32_t stars = 0;
  std::int32_t destruction = 0;
  std::int32_t bestHit = 0;
  bool died = false;  // lost at least once
  int deaths = 0;
  bool dead = false;  // lost when last seen
  bool cleared = false;
};

class RunTally {
 public:
  // After each frame; `frames` is how many have been played.
  void look(vx::World& world, std::int64_t frames);
  const std::vector<RunResult>& runs() const { return runs_; }
  // True after the frame in which a run began (for a recorder's mark).
  bool runBegan() const { return began_; }

 private:
  vx::Ref<UIManager> scene_;
  bool open_ = false;
  bool began_ = false;
  bool wasDead_ = false;
  std::vector<RunResult> runs_;
};

// "galaxy 2, stars 140, destruction 5210, best hit 982"
std::string describeRun(const RunResult& run);

}  // namespace game
