// The desktop window: a GLFW window with an OpenGL ES 3.0 context, and the input it gathered
// during the last pollEvents() as a plain snapshot.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include <glm/glm.hpp>

struct GLFWwindow;

namespace vx::desktop {

struct WindowOptions {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  std::string title = "Vantraxis";
  bool visible = true;
  bool vsync = true;
};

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

  bool down(Key key) const { return keyDown[static_cast<std::size_t>(key)]; }
  bool pressed(Key key) const { return keyPressed[static_cast<std::size_t>(key)]; }
  bool released(Key key) const { return keyReleased[static_cast<std::size_t>(key)]; }
};

class Window {
 public:
  // nullptr and a message in `error` when there is no display or no GLES 3 context.
  static std::unique_ptr<Window> open(const WindowOptions& options, std::string* error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Collects this frame's input; per-frame flags from the previous call are cleared first.
  void pollEvents();
  void swapBuffers();
  const WindowInput& input() const { return input_; }

  bool shouldClose() const;
  void requestClose();
  void toggleFullscreen();
  bool fullscreen() const { return fullscreen_; }
  void setVsync(bool on);
  bool focused() const;
  // Drawing size in pixels; larger than the window size on high-density screens.
  glm::ivec2 framebufferSize() const;
  glm::vec2 contentScale() const;

 private:
  explicit Window(GLFWwindow* handle) : handle_(handle) {}
  static void onKey(GLFWwindow* handle, int key, int scancode, int action, int mods);
  static void onMouseButton(GLFWwindow* handle, int button, int action, int mods);
  static void onScroll(GLFWwindow* handle, double x, double y);
  static void onFocus(GLFWwindow* handle, int focused);

  GLFWwindow* handle_;
  WindowInput input_;
  bool fullscreen_ = false;
  glm::ivec2 windowedPosition_{0};
  glm::ivec2 windowedSize_{0};
};

}  // namespace vx::desktop
