// Everything a bomb catches bursts where it goes, as the explosions do: the enemies, droids and
// rockets it takes one a frame, and any planet the scene has not given a burst of its own. It
// follows what was on the track when the bomb went off and bursts each one as it is removed;
// things already past the ship go quietly.
#pragma once

#include <vector>

#include "content/bomb_signal.h"
#include "platform/behaviour.h"
#include "platform/math.h"

namespace vx {
class World;
}

namespace game {

class BombBursts : public vx::Behaviour<BombBursts> {
 public:
  vx::Ref<vx::Object> Burst;  // (scene) the burst left where a caught thing was
  float stillAhead = 30;      // nearer than this a thing has passed the ship
  float followFor = 5;        // seconds of scaled time; the bomb is done long before

  void start() override;
  void lateUpdate() override;
  static void describe(vx::TypeBuilder<BombBursts>& t);

 private:
  struct Caught {
    vx::Ref<vx::Object> thing;
    vx::Vec3 lastSeen;
  };
  void catchWhatIsThere();
  vx::Ref<Player> ship_;
  BombSignal signal_;
  std::vector<Caught> caught_;
  float following_ = 0;  // seconds since the last bomb
};

void buildBombBursts(vx::World& world);

}  // namespace game
