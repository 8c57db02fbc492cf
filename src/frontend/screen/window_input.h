// The input a window gathered in one poll, as a plain snapshot: keys, mouse, gamepad and
// focus. The desktop's GLFW window fills it, and so does the page from the browser's events.
#pragma once

#include <array>
#include <cstddef>

#include <glm/glm.hpp>

namespace vx::screen {

// The keys the game and its menus use.
enum class Key {
  Left,
  Right,
  Up,
  Down,
  A,
  D,
  W,
  S,
  Space,
  Enter,
  Escape,
  Backspace,
  Tab,
  LeftControl,
  LeftAlt,
  LeftShift,
  P,
  M,
  R,
  F11,
  F12,
  B,
  J,
  K,
  Count
};
inline constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Count);

enum class MouseButton { Left, Right, Middle, Count };
inline constexpr std::size_t kMouseButtonCount = static_cast<std::size_t>(MouseButton::Count);

// Axes and buttons in GLFW's gamepad layout (GLFW_GAMEPAD_AXIS_*, GLFW_GAMEPAD_BUTTON_*).
struct GamepadInput {
  bool present = false;
  std::array<float, 6> axes{};
  std::array<bool, 15> down{};
  std::array<bool, 15> pressed{};
  std::array<bool, 15> released{};
};

// Desktops have no touch screen; the web build supplies touches its own way.
struct WindowInput {
  std::array<bool, kKeyCount> keyDown{};
  std::array<bool, kKeyCount> keyPressed{};   // went down since the previous poll
  std::array<bool, kKeyCount> keyReleased{};  // went up since the previous poll
  glm::vec2 mouse{0.0f};                      // framebuffer pixels, (0, 0) top-left
  std::array<bool, kMouseButtonCount> mouseDown{};
  std::array<bool, kMouseButtonCount> mousePressed{};
  std::array<bool, kMouseButtonCount> mouseReleased{};
  glm::vec2 scroll{0.0f};
  GamepadInput gamepad;
  bool focusLost = false;
  bool focusGained = false;

  // A new poll starts: what went down or up, the scroll and the focus changes are forgotten.
  void clearEdges() {
    keyPressed.fill(false);
    keyReleased.fill(false);
    mousePressed.fill(false);
    mouseReleased.fill(false);
    scroll = glm::vec2(0.0f);
    focusLost = focusGained = false;
  }

  bool down(Key key) const { return keyDown[static_cast<std::size_t>(key)]; }
  bool pressed(Key key) const { return keyPressed[static_cast<std::size_t>(key)]; }
  bool released(Key key) const { return keyReleased[static_cast<std::size_t>(key)]; }
};

}  // namespace vx::screen
