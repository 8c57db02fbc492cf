// The band along the track: its stripes scroll with the run's time while the ship is alive and
// not paused, and snap back to the start otherwise.
#pragma once

#include <cstdint>

#include "platform/behaviour.h"
#include "platform/render_attributes.h"

namespace game {

class Barrier : public vx::Behaviour<Barrier> {
 public:
  vx::Ref<vx::MeshRenderer> rend;  // the own renderer unless the scene names another
  float speed = 0;                 // (scene) texture scroll per second
  vx::Ref<vx::Object> playerGo;
  bool isStar = false;
  float Timer = 0;
  std::int32_t timeRange = 0;
  std::int32_t myTime = 1;
  float offsety = 1;

  void start() override;
  void lateUpdate() override;
  static void describe(vx::TypeBuilder<Barrier>& t);
};

}  // namespace game
