// The follower that rides on the ship.
#include "presentation/follow_player.h"

#include "platform/object.h"
#include "platform/world.h"

namespace game {

void FollowPlayer::lateUpdate() {
  if (!player) {
    player = world().findWithTag("Player");
    return;
  }
  transform().setPosition(player->transform().position());
}

void FollowPlayer::describe(vx::TypeBuilder<FollowPlayer>& t) {
  t.name("FollowPlayer").field("player", &FollowPlayer::player);
}

}  // namespace game
