// A lane spawner: from far ahead, straight down the middle of the ship's lane, it sends planets
// every 5.5 to 10.5 seconds, six droids in turn of two kinds, or some other object every 12.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/behaviour.h"
#include "platform/math.h"

namespace game {

class OutBounds : public vx::Behaviour<OutBounds> {
 private:
  vx::Ref<vx::Object> Player;                // the ship, found by its tag
  std::vector<vx::Ref<vx::Object>> planets;  // the holder's children: what the lane sends

 public:
  vx::Ref<vx::Object> PlanetHolder;  // (scene)
  bool isPlanet = false;             // (scene) send planets

 private:
  vx::Vec3 Position{};  // where the next one appears

 public:
  bool isEnemyDroid = false;  // (scene) send droids

 private:
  std::int32_t DroidCount = 0;  // droids sent so far; the lane stops after six

 public:
  void start() override;
  vx::Routine OutBoundPlanets();
  static void describe(vx::TypeBuilder<OutBounds>& t);

 private:
  void send(std::size_t index);
};

}  // namespace game
