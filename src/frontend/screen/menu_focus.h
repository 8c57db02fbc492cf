// The menus by keyboard and gamepad: a focus that the arrows and the d-pad move between the
// buttons of the open screen, Enter and the pad's A pressing the focused one as a tap would, and
// Escape and the pad's B pressing the open screen's way back. Each screen's focus starts on its
// first button that can be pressed, so the first Enter presses it at once. The focus shows only
// while the keys are in use: the mouse hides it again.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/overlay.h"
#include "platform/ref.h"

namespace vx {
class Object;
class World;
}  // namespace vx

namespace vx::screen {

enum class FocusMove { Up, Down, Left, Right };

// From the rectangle at `from`, the nearest one that lies in that direction (its middle past
// `from`'s middle that way, the sideways offset counting double), or `from` when none does.
std::size_t nextFocus(const std::vector<vx::Rect>& rects, std::size_t from, FocusMove move);

struct MenuKeys {
  std::optional<FocusMove> move;
  bool press = false;
  bool back = false;
  bool pointerUsed = false;  // the mouse moved or clicked
};

class MenuFocus {
 public:
  // The buttons that can take the focus, in draw order: shown buttons, pressable or not (a locked
  // one says why when pressed), that a tap at their middle would reach.
  static std::vector<vx::Object*> candidates(const vx::World& world, glm::vec2 screen);

  void update(vx::World& world, const MenuKeys& keys, glm::vec2 screen);
  // While a run is going the keys steer and fire instead.
  void hide() { visible_ = false; }
  // The focused button while the focus shows, else nullptr.
  const vx::Object* shown() const { return visible_ ? focused_.get() : nullptr; }

 private:
  vx::Ref<vx::Object> focused_;
  bool visible_ = false;
};

}  // namespace vx::screen
