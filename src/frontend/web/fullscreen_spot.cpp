/*
 * Finds the top edge of a square button in the right-hand column of the screen by pushing it down
 * past the rectangles it overlaps. The rectangles come from a walk over the world's active objects
 * that picks two of them by name.
 */
#include "frontend/web/fullscreen_spot.h"

#include <algorithm>
#include <string_view>

#include "platform/object.h"
#include "platform/widgets.h"
#include "platform/world.h"

namespace vx::web {

float fullscreenTop(const std::vector<vx::Rect>& taken, float screenWidth,
                    const vx::SafeInsets& insets, float side, float margin) {
  const float right = screenWidth - insets.right - margin;
  const float left = right - side;
  float top = insets.top + margin;
  // Each push down may meet a lower neighbour, so go on until none is in the way.
  for (bool moved = true; moved;) {
    moved = false;
    for (const vx::Rect& r : taken) {
      const bool across = r.x < right && left < r.x + r.width;
      const bool down = r.y < top + side && top < r.y + r.height;
      if (across && down) {
        // With side 40, margin 10 and no insets, a bar from y 0 to 50 moves top from 10 to 60, and
        // the next pass finds it clear.
        top = r.y + r.height + margin;
        moved = true;
      }
    }
  }
  return top;
}

std::vector<vx::Rect> fullscreenNeighbours(const vx::World& world, vx::Vec2 screen) {
  std::vector<vx::Rect> taken;
  for (const vx::Object* object : world.objects()) {
    const std::string_view name = object->name();
    if ((name != "ScorePanels" && name != "BannerAdvert") || !object->activeInHierarchy()) continue;
    taken.push_back(vx::screenRect(*object, screen));
  }
  return taken;
}

}  // namespace vx::web
