/*
 * Each late update, while this object's state pose is still "Dead", it looks up the object tagged
 * "Player" and enters "Idle" once that ship's Player is no longer dead.
 */
#include "content/revived_view.h"

#include "core/player.h"
#include "platform/object.h"
#include "platform/state_poses.h"
#include "platform/world.h"

namespace game {

void RevivedView::lateUpdate() {
  auto* poses = object().get<vx::StatePoses>();
  if (!poses || poses->current != "Dead") return;
  const vx::Object* ship = world().findWithTag("Player");
  const auto* player = ship ? ship->get<Player>() : nullptr;
  if (player && !player->dead) poses->enter("Idle");
}

void RevivedView::describe(vx::TypeBuilder<RevivedView>& t) { t.name("RevivedView"); }

}  // namespace game
