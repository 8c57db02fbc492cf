// The magnet's reach: a trigger volume that speeds up every star entering it and pulls the star
// most of the way to the ship at once.
#pragma once

#include "platform/behaviour.h"

namespace game {

class magnetScript : public vx::Behaviour<magnetScript> {
 public:
  vx::Ref<vx::Object> players;  // the ship
  float k = 0;
  bool IsStarted = false;

  void start() override;
  void onTriggerEnter(vx::Collider& other) override;
  static void describe(vx::TypeBuilder<magnetScript>& t);
};

}  // namespace game
