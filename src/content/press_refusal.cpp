#include "content/press_refusal.h"

#include <algorithm>
#include <cstdint>

#include "interface/progress_keys.h"
#include "platform/object.h"
#include "platform/widgets.h"
#include "platform/world.h"

namespace game {

namespace {

bool overlap(const vx::Rect& a, const vx::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool within(const vx::Object& object, const vx::Object& holder) {
  for (const vx::Object* at = &object; at; at = at->parent()) {
    if (at == &holder) return true;
  }
  return false;
}

// Whether a note at `place` would hide a button other than `near` (or what holds it: a panel
// that takes presses to shield what lies under it is no button to a player).
bool coversAnotherButton(const vx::World& world, const vx::Rect& place, const vx::Object& near,
                         const vx::Object& note, vx::Vec2 screen) {
  for (const vx::Object* object : world.objects()) {
    if (!object->get<vx::Button>() || !object->activeInHierarchy() || object->destroyRequested())
      continue;
    if (within(*object, note) || within(*object, near) || within(near, *object)) continue;
    const vx::Rect rect = vx::screenRect(*object, screen);
    if (rect.width >= screen.x && rect.height >= screen.y) continue;
    if (overlap(rect, place)) return true;
  }
  return false;
}

}  // namespace

void RefusalNote::say(const std::string& words, const vx::Object& near) {
  auto* rect = object().get<vx::UiRect>();
  if (!text || !rect) return;
  const vx::Input& input = world().input();
  const vx::Vec2 screen{static_cast<float>(input.screenWidth),
                        static_cast<float>(input.screenHeight)};
  const float scale = vx::uiScale(screen);
  if (scale <= 0) return;
  // Placed on the screen itself (this object has no parent), in reference pixels.
  const vx::Rect button = vx::screenRect(near, screen);
  const float height = rect->size.y * scale;
  const float halfWidth = rect->size.x * scale / 2;
  const float middle =
      std::clamp(button.x + button.width / 2, halfWidth, std::max(halfWidth, screen.x - halfWidth));
  const auto at = [&](float top) {
    return vx::Rect{middle - halfWidth, top, 2 * halfWidth, height};
  };
  // Over the button itself when neither side is free: it hides only what it speaks of.
  float top = button.y + (button.height - height) / 2;
  for (const float candidate : {button.y + button.height, button.y - height}) {
    if (candidate < 0 || candidate + height > screen.y) continue;
    if (!coversAnotherButton(world(), at(candidate), near, object(), screen)) {
      top = candidate;
      break;
    }
  }
  rect->anchor = {0, 0};
  rect->pivot = {0.5f, 0};
  rect->offset = {middle / scale, top / scale};
  text->text = words;
  left_ = seconds;
  near_ = vx::Ref<const vx::Object>(near);
  // The screens are the children of what holds everything `near` stands in (the menu canvas):
  // another one opening or this one closing means the player went on.
  const vx::Object* root = &near;
  while (root->parent()) root = root->parent();
  screens_.clear();
  for (const vx::Object* screenObject : root->children())
    screens_.emplace_back(vx::Ref<const vx::Object>(*screenObject), screenObject->activeSelf());
  object().setActive(true);
}

void RefusalNote::update() {
  left_ -= world().time().unscaledDeltaTime;
  // The screen it spoke of was left (a galaxy picked, a screen closed): so is the note.
  const bool wentOn = std::any_of(screens_.begin(), screens_.end(), [](const auto& screen) {
    return screen.first && screen.first->activeSelf() != screen.second;
  });
  if (left_ <= 0 || !near_ || !near_->activeInHierarchy() || wentOn) object().setActive(false);
}

void RefusalNote::describe(vx::TypeBuilder<RefusalNote>& t) {
  t.name("RefusalNote").field("text", &RefusalNote::text).field("seconds", &RefusalNote::seconds);
}

std::string PressRefusal::reason() const {
  const auto* button = object().get<vx::Button>();
  if ((button && !button->interactable) || (soldOut && soldOut())) return lockedText;
  if (!price) return {};
  const std::int32_t cost = price();
  if (cost > 0 && read(world().settings(), keys::maxScore) <= cost) return poorText;
  return {};
}

void PressRefusal::onPointerDown() {
  const std::string why = reason();
  if (why.empty() || !note || (why == poorText && !notesPoor)) return;
  note->say(why, object());
}

void PressRefusal::describe(vx::TypeBuilder<PressRefusal>& t) {
  t.name("PressRefusal")
      .field("note", &PressRefusal::note)
      .field("lockedText", &PressRefusal::lockedText)
      .field("poorText", &PressRefusal::poorText)
      .op("reason", &PressRefusal::reason);
}

}  // namespace game
