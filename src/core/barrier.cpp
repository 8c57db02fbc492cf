/*
 * Finds the ship by tag when it holds none, then on later frames derives the texture offset
 * straight from the world clock, so no scroll position is kept between frames.
 */
#include "core/barrier.h"

#include "core/player.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

void Barrier::start() {
  if (!rend) rend = object().get<vx::MeshRenderer>();
}

void Barrier::lateUpdate() {
  if (!playerGo) {
    playerGo = world().findWithTag("Player");
    return;
  }
  const Player* player = playerGo->get<Player>();
  const bool running = !player || (!player->dead && !player->Paused);
  // With speed 0.5 at 10 seconds the offset is 5; after a pause it takes whatever value the clock
  // then gives.
  const float scroll = running ? speed * static_cast<float>(world().time().time) : 0.0f;
  if (rend) rend->material.mainTextureOffset = {0, scroll};
}

void Barrier::describe(vx::TypeBuilder<Barrier>& t) {
  t.name("Barrier")
      .field("rend", &Barrier::rend)
      .field("speed", &Barrier::speed)
      .field("playerGo", &Barrier::playerGo)
      .field("isStar", &Barrier::isStar)
      .field("Timer", &Barrier::Timer)
      .field("timeRange", &Barrier::timeRange)
      .field("myTime", &Barrier::myTime)
      .field("offsety", &Barrier::offsety);
}

}  // namespace game
