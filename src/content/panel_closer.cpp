/*
 * Hides the panel it refers to when its Close operation is called; without a panel it does
 * nothing.
 */
#include "content/panel_closer.h"

#include "platform/object.h"

namespace game {

void PanelCloser::Close() {
  if (panel) panel->setActive(false);
}

void PanelCloser::describe(vx::TypeBuilder<PanelCloser>& t) {
  t.name("PanelCloser").field("panel", &PanelCloser::panel).op("Close", &PanelCloser::Close);
}

}  // namespace game
