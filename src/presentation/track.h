// The track's surface, whose texture scrolls toward the ship with the game's clock while the
// ship lives and freezes where it is when the ship dies.
#pragma once

#include "platform/behaviour.h"
#include "platform/render_attributes.h"

namespace game {

class Track : public vx::Behaviour<Track> {
 public:
  vx::Ref<vx::MeshRenderer> rend;
  float speed = 0;  // texture lengths a second, from the scene
  vx::Ref<vx::Object> playerGo;
  bool Alive = true;

  void start() override;
  void update() override;
  static void describe(vx::TypeBuilder<Track>& t);
};

}  // namespace game
