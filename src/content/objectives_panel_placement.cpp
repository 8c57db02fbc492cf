#include "content/objectives_panel_placement.h"

#include "platform/object.h"
#include "platform/widgets.h"

namespace game {

void ObjectivesPanelPlacement::lateUpdate() {
  auto* rect = object().get<vx::UiRect>();
  if (!rect) return;
  rect->offset = loadingScreen && loadingScreen->activeSelf() ? whileLoading : otherwise;
}

void ObjectivesPanelPlacement::describe(vx::TypeBuilder<ObjectivesPanelPlacement>& t) {
  t.name("ObjectivesPanelPlacement")
      .field("loadingScreen", &ObjectivesPanelPlacement::loadingScreen);
}

}  // namespace game
