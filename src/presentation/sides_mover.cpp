// The sideways-scrolling surface.
#include "presentation/sides_mover.h"

#include "core/player.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

// Looks up the renderer and the ship once, then derives the texture's offset each frame from the
// ship's state and the clock.
void sidesMover::start() {
  rend = object().get<vx::MeshRenderer>();
  speed = 0.01f;
  playerGo = world().findWithTag("Player");
}

void sidesMover::update() {
  if (!rend || !playerGo) return;
  const Player* ship = playerGo->get<Player>();
  if (!ship) return;
  const auto now = static_cast<float>(world().time().time);
  // Computed from total time, not added up: at 0.01, 50 seconds gives 0.5. After a revival it
  // therefore jumps to the clock's current value.
  rend->material.mainTextureOffset = ship->dead ? vx::Vec2{0, 0} : vx::Vec2{speed * now, 0};
}

void sidesMover::describe(vx::TypeBuilder<sidesMover>& t) {
  t.name("sidesMover")
      .field("speed", &sidesMover::speed)
      .field("playerGo", &sidesMover::playerGo)
      .field("rend", &sidesMover::rend);
}

}  // namespace game
