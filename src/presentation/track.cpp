// The scrolling track surface.
#include "presentation/track.h"

#include "core/player.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

// Caches the renderer and the ship, then sets the texture's lengthwise offset from the clock each
// frame.
void Track::start() {
  rend = object().get<vx::MeshRenderer>();
  playerGo = world().findWithTag("Player");
}

void Track::update() {
  if (!rend || !playerGo) return;
  const Player* ship = playerGo->get<Player>();
  // Returning before the write is what keeps the last offset on death. On revival the offset
  // follows total time again, without subtracting the time spent dead.
  if (!ship || ship->dead) return;
  rend->material.mainTextureOffset = {0, speed * static_cast<float>(world().time().time)};
}

void Track::describe(vx::TypeBuilder<Track>& t) {
  t.name("Track")
      .field("rend", &Track::rend)
      .field("speed", &Track::speed)
      .field("playerGo", &Track::playerGo)
      .field("Alive", &Track::Alive);
}

}  // namespace game
