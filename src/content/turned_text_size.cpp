#include "content/turned_text_size.h"

#include "platform/object.h"
#include "platform/widgets.h"
#include "platform/world.h"

namespace game {

// Also at set-up: the screen's first size may arrive between the object's waking and its start.
void TurnedTextSize::start() { apply(); }
void TurnedTextSize::onEnable() { apply(); }
void TurnedTextSize::onScreenResize() { apply(); }

void TurnedTextSize::apply() {
  auto* text = object().get<vx::Text>();
  if (!text) return;
  const vx::Input& screen = world().input();
  text->fontSize = screen.screenWidth > screen.screenHeight ? onItsSide : upright;
}

void TurnedTextSize::describe(vx::TypeBuilder<TurnedTextSize>& t) {
  t.name("TurnedTextSize")
      .field("upright", &TurnedTextSize::upright)
      .field("onItsSide", &TurnedTextSize::onItsSide);
}

}  // namespace game
