/*
 * Flattens the scene's object trees into one list of widgets. UiRenderer draws from its start and
 * WidgetPointer searches from its end, so a change of order here affects both drawing and presses.
 */
#include "frontend/screen/widget_order.h"

#include "platform/object.h"
#include "platform/widgets.h"
#include "platform/world.h"

namespace vx::screen {
namespace {

void collect(vx::Object& object, std::vector<vx::Object*>& out) {
  // Returning here drops the whole subtree, children included.
  if (!object.activeInHierarchy() || object.destroyRequested()) return;
  // An object that is no widget is left out, but its children are still visited.
  if (isWidget(object)) out.push_back(&object);
  for (vx::Object* child : object.children()) collect(*child, out);
}

}  // namespace

bool isWidget(const vx::Object& object) {
  return object.get<vx::UiRect>() || object.get<vx::Text>() || object.get<vx::Image>() ||
         object.get<vx::RawImage>() || object.get<vx::Button>();
}

bool coversScreen(const vx::Object& root) {
  if (root.parent() || !root.activeInHierarchy()) return false;
  const auto* rect = root.get<vx::UiRect>();
  const auto* image = root.get<vx::Image>();
  return rect && rect->stretch && image && image->enabled() && image->blocksPointer &&
         image->color.a > 0;
}

std::vector<vx::Object*> widgetsInDrawOrder(const vx::World& world) {
  std::vector<vx::Object*> out;
  for (vx::Object* object : world.objects()) {
    if (!object->parent()) collect(*object, out);
  }
  return out;
}

}  // namespace vx::screen
