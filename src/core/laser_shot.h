// The laser shot's flight: straight ahead along its own forward axis at a fixed speed, gone
// after a few seconds if it meets nothing.
#pragma once

#include "platform/behaviour.h"

namespace game {

class LaserShot : public vx::Behaviour<LaserShot> {
 public:
  float speed = 600;   // units per second of scaled time
  float lifetime = 3;  // seconds of scaled time

  void start() override;
  void update() override;
  static void describe(vx::TypeBuilder<LaserShot>& t);
};

}  // namespace game
