// The star-field backdrop: its texture drifts with the run's time, and it slowly swells and
// takes a new glow colour each time it has grown a full step. It stands still while the ship is
// dead.
#pragma once

#include "platform/behaviour.h"
#include "platform/render_attributes.h"

namespace game {

class Stars : public vx::Behaviour<Stars> {
 public:
  vx::Ref<vx::MeshRenderer> rend;
  float speed = 0;  // (scene) texture scroll per second
  vx::Ref<vx::Object> playerGo;
  float SizeY = 300;
  float timer = 1;

  void ChangeColor();

  void start() override;
  void update() override;
  static void describe(vx::TypeBuilder<Stars>& t);
};

}  // namespace game
