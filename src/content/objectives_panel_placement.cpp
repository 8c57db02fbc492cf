#include "content/objectives_panel_placement.h"

#include "core/player.h"
#include "platform/object.h"
#include "platform/widgets.h"
#include "platform/world.h"

namespace game {

void ObjectivesPanelPlacement::start() {
  if (pauseScreen) return;
  if (vx::Object* ship = world().findWithTag("Player")) {
    if (const auto* player = ship->get<Player>()) pauseScreen = player->restartScreen;
  }
}

void ObjectivesPanelPlacement::lateUpdate() {
  const bool loading = loadingScreen && loadingScreen->activeSelf();
  vx::Object* holder =
      !loading && pauseScreen && pauseScreen->activeSelf() ? pauseScreen.get() : nullptr;
  // Widgets are drawn in the order of the hierarchy: as the pause screen's last child the panel
  // is drawn over that screen's shade.
  if (holder && object().parent() != holder) object().setParent(holder, false);
  if (loading && object().parent()) object().setParent(nullptr, false);
  auto* rect = object().get<vx::UiRect>();
  if (!rect) return;
  const Spot& spot = loading ? whileLoading : otherwise;
  rect->anchor = spot.anchor;
  rect->pivot = spot.pivot;
  rect->offset = spot.offset;
}

void ObjectivesPanelPlacement::describe(vx::TypeBuilder<ObjectivesPanelPlacement>& t) {
  t.name("ObjectivesPanelPlacement")
      .field("loadingScreen", &ObjectivesPanelPlacement::loadingScreen)
      .field("pauseScreen", &ObjectivesPanelPlacement::pauseScreen);
}

}  // namespace game
