// A surface beside the track whose texture scrolls sideways with the game's clock while the ship
// lives, and snaps back to its start when the ship dies.
#pragma once

#include "platform/behaviour.h"
#include "platform/render_attributes.h"

namespace game {

class sidesMover : public vx::Behaviour<sidesMover> {
 public:
  float speed = 0.01f;  // texture widths a second; set again at set-up
  vx::Ref<vx::Object> playerGo;
  vx::Ref<vx::MeshRenderer> rend;

  void start() override;
  void update() override;
  static void describe(vx::TypeBuilder<sidesMover>& t);
};

}  // namespace game
