#include "frontend/screen/menu_focus.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "frontend/screen/widget_order.h"
#include "frontend/screen/widget_pointer.h"
#include "platform/object.h"
#include "platform/widgets.h"
#include "platform/world.h"

namespace vx::screen {
namespace {

// The names the screens give their way back; the main menu has none, so Escape does nothing
// there.
constexpr std::string_view kWaysBack[] = {"BackButton", "CloseButton"};

glm::vec2 middle(const vx::Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

bool isWayBack(const vx::Object& object) {
  return std::find(std::begin(kWaysBack), std::end(kWaysBack), object.name()) !=
         std::end(kWaysBack);
}

// Where the focus starts on a screen: its first button that can be pressed and is not the way
// back (a locked galaxy or the shop before a galaxy is cleared would only refuse the press).
vx::Object* defaultFocus(const std::vector<vx::Object*>& buttons) {
  for (vx::Object* button : buttons) {
    if (button->get<vx::Button>()->interactable && !isWayBack(*button)) return button;
  }
  return buttons.front();
}

}  // namespace

std::size_t nextFocus(const std::vector<vx::Rect>& rects, std::size_t from, FocusMove move) {
  if (from >= rects.size()) return from;
  const glm::vec2 origin = middle(rects[from]);
  std::size_t best = from;
  float bestScore = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < rects.size(); ++i) {
    if (i == from) continue;
    const glm::vec2 d = middle(rects[i]) - origin;
    float ahead = 0;
    float aside = 0;
    switch (move) {
      case FocusMove::Up:
        ahead = -d.y, aside = d.x;
        break;
      case FocusMove::Down:
        ahead = d.y, aside = d.x;
        break;
      case FocusMove::Left:
        ahead = -d.x, aside = d.y;
        break;
      case FocusMove::Right:
        ahead = d.x, aside = d.y;
        break;
    }
    // Half a pixel of slack: buttons in one row or column rarely line up to the pixel.
    if (ahead <= 0.5f) continue;
    const float score = ahead + 2 * std::fabs(aside);
    if (score < bestScore) {
      bestScore = score;
      best = i;
    }
  }
  return best;
}

std::vector<vx::Object*> MenuFocus::candidates(const vx::World& world, glm::vec2 screen) {
  std::vector<vx::Object*> out;
  for (vx::Object* object : widgetsInDrawOrder(world)) {
    const vx::Button* button = object->get<vx::Button>();
    if (!button || !button->enabled()) continue;
    const vx::Rect r = vx::screenRect(*object, {screen.x, screen.y});
    if (r.width <= 0 || r.height <= 0) continue;
    if (WidgetPointer::target(world, middle(r), screen) == object) out.push_back(object);
  }
  return out;
}

void MenuFocus::update(vx::World& world, const MenuKeys& keys, glm::vec2 screen) {
  if (keys.pointerUsed) visible_ = false;
  const bool keyed = keys.move || keys.press || keys.back;
  if (!keyed && !visible_) return;
  const std::vector<vx::Object*> buttons = candidates(world, screen);

  if (keys.back) {
    for (vx::Object* button : buttons) {
      if (isWayBack(*button)) {
        vx::clickWidget(*button);
        return;
      }
    }
    return;
  }
  if (buttons.empty()) return;
  auto at = std::find(buttons.begin(), buttons.end(), focused_.get());
  if (at == buttons.end()) {
    // A screen opened since (or nothing had the focus yet): the focus starts on its default, which
    // Enter presses at once.
    focused_ = vx::Ref<vx::Object>(defaultFocus(buttons));
    visible_ = visible_ || keyed;
    if (!keys.press) return;
    at = std::find(buttons.begin(), buttons.end(), focused_.get());
  }
  if (!keyed) return;
  if (!visible_ && !keys.press) {
    // The first arrow after the mouse only shows where the focus is.
    visible_ = true;
    return;
  }
  visible_ = true;
  if (keys.move) {
    std::vector<vx::Rect> rects;
    rects.reserve(buttons.size());
    for (const vx::Object* button : buttons)
      rects.push_back(vx::screenRect(*button, {screen.x, screen.y}));
    const auto from = static_cast<std::size_t>(at - buttons.begin());
    focused_ = vx::Ref<vx::Object>(buttons[nextFocus(rects, from, *keys.move)]);
    return;
  }
  vx::clickWidget(*focused_);
}

}  // namespace vx::screen
