#include "content/refused_look.h"

#include "content/press_refusal.h"
#include "platform/object.h"
#include "platform/widgets.h"

namespace game {

namespace {

// As the renderer fades a button that cannot be pressed.
vx::Color faded(vx::Color colour) {
  return {colour.r * 0.6f, colour.g * 0.6f, colour.b * 0.6f, colour.a * 0.5f};
}

void collectTexts(vx::Object& object, std::vector<std::pair<vx::Ref<vx::Text>, vx::Color>>& words) {
  if (vx::Text* text = object.get<vx::Text>()) words.emplace_back(*text, text->color);
  for (vx::Object* child : object.children()) collectTexts(*child, words);
}

}  // namespace

void RefusedLook::remember() {
  remembered_ = true;
  if (const vx::Image* image = object().get<vx::Image>()) face_ = image->color;
  collectTexts(object(), words_);
}

void RefusedLook::lateUpdate() {
  if (!remembered_) remember();
  const auto* refusal = object().get<PressRefusal>();
  const auto* button = object().get<vx::Button>();
  refused = refusal && !refusal->reason().empty();
  // A button that cannot be pressed has its face faded by the renderer already.
  const bool locked = button && !button->interactable;
  if (vx::Image* image = object().get<vx::Image>())
    image->color = refused && !locked ? faded(face_) : face_;
  for (auto& [text, colour] : words_) {
    if (text) text->color = refused ? faded(colour) : colour;
  }
}

void RefusedLook::describe(vx::TypeBuilder<RefusedLook>& t) {
  t.name("RefusedLook").field("refused", &RefusedLook::refused);
}

}  // namespace game
