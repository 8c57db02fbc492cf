#include "frontend/screen/widget_pointer.h"

#include <vector>

#include "frontend/screen/widget_order.h"
#include "platform/object.h"
#include "platform/widgets.h"
#include "platform/world.h"

namespace vx::screen {
namespace {

// A button, or a widget with a component that hears pointers (hold buttons, a joystick). A
// canvas that only plays music is no control: taken for one, it would swallow every press
// under it.
bool interactive(const vx::Object& object) {
  if (object.get<vx::Button>()) return true;
  for (const auto& component : object.components()) {
    if (component->hearsPointer()) return true;
  }
  return false;
}

bool catchesPointer(const vx::Object& object) {
  const auto* image = object.get<vx::Image>();
  return (image && image->blocksPointer) || object.get<vx::RawImage>() || interactive(object);
}

}  // namespace

vx::Object* WidgetPointer::target(const vx::World& world, glm::vec2 at, glm::vec2 screen) {
  const std::vector<vx::Object*> widgets = widgetsInDrawOrder(world);
  for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
    vx::Object* hit = *it;
    if (!catchesPointer(*hit) || !vx::screenRect(*hit, screen).contains(at)) continue;
    for (vx::Object* up = hit; up; up = up->parent()) {
      if (interactive(*up) && isWidget(*up)) return up;
    }
    return nullptr;
  }
  return nullptr;
}

void WidgetPointer::update(vx::World& world, glm::vec2 at, bool pressed, bool released,
                           glm::vec2 screen) {
  vx::Object* under = target(world, at, screen);
  hovered_ = vx::Ref<vx::Object>(under);
  if (pressed && under) {
    held_ = vx::Ref<vx::Object>(under);
    vx::pointerDown(*under);
  }
  if (held_ && !released) {
    const vx::Rect rect = vx::screenRect(*held_, screen);
    if (rect.width > 0 && rect.height > 0)
      vx::pointerDrag(*held_, {(at.x - rect.x) / rect.width, (at.y - rect.y) / rect.height});
  }
  if (released && held_) {
    vx::Ref<vx::Object> was = held_;
    held_ = {};
    vx::pointerUp(*was);
    // The release may have changed the interface (a screen closed): ask again.
    if (was && target(world, at, screen) == was.get()) {
      if (vx::Button* button = was->get<vx::Button>()) button->click();
    }
  }
}

}  // namespace vx::screen
