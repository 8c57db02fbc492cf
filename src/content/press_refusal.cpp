/*
 * A press asks for the reason it would be refused, and a non-empty one goes with the button to the
 * note, which places itself by that button, shows the words and counts down until it hides itself.
 * Another refused press while the note is up moves it and restarts the count.
 */
#include "content/press_refusal.h"

#include <algorithm>
#include <cstdint>

#include "interface/progress_keys.h"
#include "platform/object.h"
#include "platform/widgets.h"
#include "platform/world.h"

namespace game {

void RefusalNote::say(const std::string& words, const vx::Object& near) {
  auto* rect = object().get<vx::UiRect>();
  if (!text || !rect) return;
  const vx::Input& input = world().input();
  const vx::Vec2 screen{static_cast<float>(input.screenWidth),
                        static_cast<float>(input.screenHeight)};
  const float scale = vx::uiScale(screen);
  // The offset below is divided by the scale, so zero must not get past here.
  if (scale <= 0) return;
  // Placed on the screen itself (this object has no parent), in reference pixels.
  const vx::Rect button = vx::screenRect(near, screen);
  const float height = rect->size.y * scale;
  const bool roomBelow = button.y + button.height + height < screen.y;
  const float top = roomBelow ? button.y + button.height : button.y + button.height / 2;
  const float halfWidth = rect->size.x * scale / 2;
  // The upper bound is held at halfWidth or more because std::clamp needs its bounds in order,
  // which a screen narrower than the note would break.
  const float middle =
      std::clamp(button.x + button.width / 2, halfWidth, std::max(halfWidth, screen.x - halfWidth));
  rect->anchor = {0, 0};
  rect->pivot = {0.5f, 0};
  rect->offset = {middle / scale, top / scale};
  text->text = words;
  left_ = seconds;
  object().setActive(true);
}

void RefusalNote::update() {
  left_ -= world().time().unscaledDeltaTime;
  if (left_ <= 0) object().setActive(false);
}

void RefusalNote::describe(vx::TypeBuilder<RefusalNote>& t) {
  t.name("RefusalNote").field("text", &RefusalNote::text).field("seconds", &RefusalNote::seconds);
}

std::string PressRefusal::reason() const {
  const auto* button = object().get<vx::Button>();
  // The lock comes before the price: a disabled button gives lockedText even when the stars fall
  // short too.
  if (button && !button->interactable) return lockedText;
  if (!price) return {};
  const std::int32_t cost = price();
  // Stars equal to the cost are refused as well: at a cost of 200, a stored 200 gives poorText and
  // 201 does not.
  if (cost > 0 && read(world().settings(), keys::maxScore) <= cost) return poorText;
  return {};
}

void PressRefusal::onPointerDown() {
  const std::string why = reason();
  if (!why.empty() && note) note->say(why, object());
}

void PressRefusal::describe(vx::TypeBuilder<PressRefusal>& t) {
  t.name("PressRefusal")
      .field("note", &PressRefusal::note)
      .field("lockedText", &PressRefusal::lockedText)
      .field("poorText", &PressRefusal::poorText)
      .op("reason", &PressRefusal::reason);
}

}  // namespace game
