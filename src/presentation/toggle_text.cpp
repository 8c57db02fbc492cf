// A label that tells a switch's state.
#include "presentation/toggle_text.h"

#include <variant>

#include "core/peer_components.h"
#include "platform/object.h"

namespace game {

void ToggleText::start() {
  if (!text) text = object().get<vx::Text>();
}

void ToggleText::lateUpdate() {
  if (!text) return;
  const std::optional<vx::Value> state = peers::get(target.get(), field);
  // A switch that is gone (or no switch at all) leaves the label as it was.
  if (!state || !std::holds_alternative<bool>(*state)) return;
  text->text = std::get<bool>(*state) != inverted ? onText : offText;
}

void ToggleText::describe(vx::TypeBuilder<ToggleText>& t) {
  t.name("ToggleText")
      .field("target", &ToggleText::target)
      .field("field", &ToggleText::field)
      .field("inverted", &ToggleText::inverted)
      .field("onText", &ToggleText::onText)
      .field("offText", &ToggleText::offText)
      .field("text", &ToggleText::text);
}

}  // namespace game
