/*
 * Compares the ship's dead flag with the two panels each frame, and at once on enabling so that
 * the first frame shown is already right.
 */
#include "content/restart_screen_view.h"

#include "core/player.h"
#include "platform/object.h"

namespace game {

void RestartScreenView::onEnable() { update(); }

void RestartScreenView::update() {
  if (!ship) return;
  const bool dead = ship->dead;
  // Active equal to dead means the panel is in the wrong state, so setActive is called just on a
  // change.
  if (pauseActions && pauseActions->activeSelf() == dead) pauseActions->setActive(!dead);
  if (ship->useLife && ship->useLife->activeSelf() != dead) ship->useLife->setActive(dead);
}

void RestartScreenView::describe(vx::TypeBuilder<RestartScreenView>& t) {
  t.name("RestartScreenView")
      .field("ship", &RestartScreenView::ship)
      .field("pauseActions", &RestartScreenView::pauseActions);
}

}  // namespace game
