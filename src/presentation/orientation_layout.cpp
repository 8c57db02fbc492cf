// A widget's placing by the screen's orientation.
#include "presentation/orientation_layout.h"

#include "platform/object.h"
#include "platform/widgets.h"
#include "platform/world.h"

namespace game {

bool OrientationLayout::isLandscape() const {
  const vx::Input& screen = world().input();
  return screen.screenWidth > screen.screenHeight;
}

// Also at set-up: the screen's first size may arrive between the object's waking and its start.
void OrientationLayout::start() { apply(); }
void OrientationLayout::onEnable() { apply(); }
void OrientationLayout::onScreenResize() { apply(); }

void OrientationLayout::apply() {
  auto* rect = object().get<vx::UiRect>();
  if (!rect) return;
  const Placing& placing = isLandscape() ? landscape : portrait;
  rect->anchor = placing.anchor;
  rect->pivot = placing.pivot;
  rect->offset = placing.offset;
  rect->stretch = placing.stretch;
  if (placing.size.x > 0 && placing.size.y > 0) rect->size = placing.size;
}

void OrientationLayout::describe(vx::TypeBuilder<OrientationLayout>& t) {
  t.name("OrientationLayout").op("isLandscape", &OrientationLayout::isLandscape);
}

}  // namespace game
