// GLFW set-up and input gathering. Key and button changes arrive as events so that a tap that
// starts and ends between two frames is still seen as pressed and released.
#include "frontend/desktop/window.h"

// Before GLFW, which then leaves out the desktop GL header.
#include <GLES3/gl3.h>
#include <GLFW/glfw3.h>

#include <cstdlib>

#include "frontend/desktop/gl/rasteriser_threads.h"

namespace vx::desktop {
namespace {

// Kept in a function-local static because GLFW's error callback carries no user pointer; a later
// error overwrites an earlier one.
std::string& lastGlfwError() {
  static std::string message;
  return message;
}

// A null description becomes an empty string, since assigning a null pointer to std::string is
// undefined.
void recordGlfwError(int, const char* description) {
  lastGlfwError() = description ? description : "";
}

int glfwKeyFor(screen::Key key) {
  switch (key) {
    case screen::Key::Left:
      return GLFW_KEY_LEFT;
    case screen::Key::Right:
      return GLFW_KEY_RIGHT;
    case screen::Key::Up:
      return GLFW_KEY_UP;
    case screen::Key::Down:
      return GLFW_KEY_DOWN;
    case screen::Key::A:
      return GLFW_KEY_A;
    case screen::Key::D:
      return GLFW_KEY_D;
    case screen::Key::W:
      return GLFW_KEY_W;
    case screen::Key::S:
      return GLFW_KEY_S;
    case screen::Key::Space:
      return GLFW_KEY_SPACE;
    case screen::Key::Enter:
      return GLFW_KEY_ENTER;
    case screen::Key::Escape:
      return GLFW_KEY_ESCAPE;
    case screen::Key::Backspace:
      return GLFW_KEY_BACKSPACE;
    case screen::Key::Tab:
      return GLFW_KEY_TAB;
    case screen::Key::LeftControl:
      return GLFW_KEY_LEFT_CONTROL;
    case screen::Key::LeftAlt:
      return GLFW_KEY_LEFT_ALT;
    case screen::Key::LeftShift:
      return GLFW_KEY_LEFT_SHIFT;
    case screen::Key::P:
      return GLFW_KEY_P;
    case screen::Key::M:
      return GLFW_KEY_M;
    case screen::Key::R:
      return GLFW_KEY_R;
    case screen::Key::F11:
      return GLFW_KEY_F11;
    case screen::Key::F12:
      return GLFW_KEY_F12;
    case screen::Key::B:
      return GLFW_KEY_B;
    case screen::Key::J:
      return GLFW_KEY_J;
    case screen::Key::K:
      return GLFW_KEY_K;
    case screen::Key::Count:
      break;
  }
  return GLFW_KEY_UNKNOWN;
}

// Inverts glfwKeyFor by searching it, so the mapping is written down once. A screen::Key left
// without a case there would map to GLFW_KEY_UNKNOWN and then catch each key GLFW cannot name;
// with all of them mapped, such keys give -1.
int keyIndexFor(int glfwKey) {
  for (std::size_t i = 0; i < screen::kKeyCount; ++i) {
    if (glfwKeyFor(static_cast<screen::Key>(i)) == glfwKey) return static_cast<int>(i);
  }
  return -1;
}

// Valid only once open() has stored the user pointer, which it does before installing the
// callbacks.
Window* owner(GLFWwindow* handle) { return static_cast<Window*>(glfwGetWindowUserPointer(handle)); }

}  // namespace

// Brings GLFW up, creates the window, wraps it, then makes the context current; each failure
// undoes what was started before it and returns nullptr.
std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string* error) {
  // GLFW accepts this call before glfwInit(), and it has to come first for a failed start to leave
  // its message in lastGlfwError().
  glfwSetErrorCallback(recordGlfwError);
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // A variable that is set but empty counts as no display.
  if ((!display || !*display) && (!wayland || !*wayland)) {
    if (error) *error = "cannot open a window: no display (DISPLAY is not set)";
    return nullptr;
  }
  // From here on each way out passes this result to settleRasteriserThreads(), with an empty
  // renderer name when no context came up.
  const bool suggestedThreads = suggestRasteriserThreads();
  if (!glfwInit()) {
    if (error) *error = "cannot open a window: GLFW failed to start: " + lastGlfwError();
    settleRasteriserThreads(suggestedThreads, "");
    return nullptr;
  }
  glfwDefaultWindowHints();
  glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
  glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
  glfwWindowHint(GLFW_VISIBLE, options.visible ? GLFW_TRUE : GLFW_FALSE);
  glfwWindowHint(GLFW_DEPTH_BITS, 24);
  glfwWindowHint(GLFW_SCALE_TO_MONITOR, GLFW_TRUE);

  // A null monitor means a windowed start, so a full-screen request with no monitor attached falls
  // back to the requested window size.
  GLFWmonitor* monitor = options.fullscreen ? glfwGetPrimaryMonitor() : nullptr;
  int width = options.width, height = options.height;
  if (monitor) {
    const GLFWvidmode* mode = glfwGetVideoMode(monitor);
    // Full screen takes the monitor's current resolution in place of the one in the options.
    width = mode->width;
    height = mode->height;
  }
  GLFWwindow* handle = glfwCreateWindow(width, height, options.title.c_str(), monitor, nullptr);
  if (!handle) {
    if (error) *error = "cannot open a window with an OpenGL ES 3.0 context: " + lastGlfwError();
    settleRasteriserThreads(suggestedThreads, "");
    glfwTerminate();
    return nullptr;
  }
  // The Window owns the handle from here, and its destructor also shuts GLFW down, so later exits
  // need no clean-up of their own.
  std::unique_ptr<Window> window(new Window(handle));
  window->fullscreen_ = monitor != nullptr;
  // Taken from the options, not from the window, so that leaving full screen after a full-screen
  // start returns to the requested size.
  window->windowedSize_ = {options.width, options.height};
  glfwGetWindowPos(handle, &window->windowedPosition_.x, &window->windowedPosition_.y);
  glfwSetWindowUserPointer(handle, window.get());
  glfwSetKeyCallback(handle, onKey);
  glfwSetMouseButtonCallback(handle, onMouseButton);
  glfwSetScrollCallback(handle, onScroll);
  glfwSetWindowFocusCallback(handle, onFocus);
  // Both glGetString() and the swap interval set below act on the current context, so this has to
  // precede them.
  glfwMakeContextCurrent(handle);
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  settleRasteriserThreads(suggestedThreads, renderer ? renderer : "");
  window->setVsync(options.vsync);
  return window;
}

// Terminating GLFW ends it for the whole process, so two Window objects must not be alive at once.
Window::~Window() {
  glfwDestroyWindow(handle_);
  glfwTerminate();
}

// The callbacks below run inside glfwPollEvents() and fill input_, so the old edges are cleared
// before it; cursor and gamepad are then read directly as they stand.
void Window::pollEvents() {
  input_.clearEdges();
  glfwPollEvents();

  double x = 0.0, y = 0.0;
  glfwGetCursorPos(handle_, &x, &y);
  int windowWidth = 0, windowHeight = 0;
  glfwGetWindowSize(handle_, &windowWidth, &windowHeight);
  const glm::ivec2 pixels = framebufferSize();
  // GLFW gives the cursor in window units, while input_.mouse is in framebuffer pixels: with a
  // 1280 x 720 window over 2560 x 1440 pixels, (100, 50) becomes (200, 100). A window with no area
  // uses a ratio of 1, which avoids dividing by zero.
  const glm::vec2 ratio = windowWidth > 0 && windowHeight > 0
                              ? glm::vec2(pixels) / glm::vec2(static_cast<float>(windowWidth),
                                                              static_cast<float>(windowHeight))
                              : glm::vec2(1.0f);
  input_.mouse = glm::vec2(static_cast<float>(x), static_cast<float>(y)) * ratio;

  screen::GamepadInput& pad = input_.gamepad;
  // Gamepads send no button events, so edges come from comparing with the previous poll; a tap
  // that falls wholly between two polls goes unseen.
  const std::array<bool, 15> before = pad.down;
  // Starting from an empty state makes an unplugged pad read as all buttons up, and the ones it
  // held are reported as released below.
  pad = screen::GamepadInput{};
  for (int joystick = GLFW_JOYSTICK_1; joystick <= GLFW_JOYSTICK_LAST; ++joystick) {
    GLFWgamepadstate state;
    if (!glfwJoystickIsGamepad(joystick) || !glfwGetGamepadState(joystick, &state)) continue;
    pad.present = true;
    for (std::size_t i = 0; i < pad.axes.size(); ++i) pad.axes[i] = state.axes[i];
    for (std::size_t i = 0; i < pad.down.size(); ++i) pad.down[i] = state.buttons[i] == GLFW_PRESS;
    // The first joystick that GLFW can read as a gamepad is used and the rest are ignored.
    break;
  }
  for (std::size_t i = 0; i < pad.down.size(); ++i) {
    pad.pressed[i] = pad.down[i] && !before[i];
    pad.released[i] = !pad.down[i] && before[i];
  }
}

void Window::swapBuffers() { glfwSwapBuffers(handle_); }

bool Window::shouldClose() const { return glfwWindowShouldClose(handle_) == GLFW_TRUE; }
void Window::requestClose() { glfwSetWindowShouldClose(handle_, GLFW_TRUE); }

void Window::toggleFullscreen() {
  if (fullscreen_) {
    glfwSetWindowMonitor(handle_, nullptr, windowedPosition_.x, windowedPosition_.y,
                         windowedSize_.x, windowedSize_.y, GLFW_DONT_CARE);
    fullscreen_ = false;
    return;
  }
  GLFWmonitor* monitor = glfwGetPrimaryMonitor();
  if (!monitor) return;
  // Saved before the switch, because afterwards GLFW would report the full-screen geometry, and
  // the way back needs the windowed one.
  glfwGetWindowPos(handle_, &windowedPosition_.x, &windowedPosition_.y);
  glfwGetWindowSize(handle_, &windowedSize_.x, &windowedSize_.y);
  const GLFWvidmode* mode = glfwGetVideoMode(monitor);
  glfwSetWindowMonitor(handle_, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
  fullscreen_ = true;
}

// Acts on the context current on the calling thread: 1 waits for a vertical blank at each swap, 0
// does not wait.
void Window::setVsync(bool on) { glfwSwapInterval(on ? 1 : 0); }

bool Window::focused() const { return glfwGetWindowAttrib(handle_, GLFW_FOCUSED) == GLFW_TRUE; }

glm::ivec2 Window::framebufferSize() const {
  glm::ivec2 size(0);
  glfwGetFramebufferSize(handle_, &size.x, &size.y);
  return size;
}

glm::vec2 Window::contentScale() const {
  glm::vec2 scale(1.0f);
  glfwGetWindowContentScale(handle_, &scale.x, &scale.y);
  return scale;
}

// Edges are set here and left standing, so a press and release within one poll leave keyPressed
// and keyReleased both true and keyDown false.
void Window::onKey(GLFWwindow* handle, int key, int, int action, int) {
  const int index = keyIndexFor(key);
  if (index < 0 || action == GLFW_REPEAT) return;
  screen::WindowInput& in = owner(handle)->input_;
  const auto i = static_cast<std::size_t>(index);
  const bool down = action == GLFW_PRESS;
  if (down && !in.keyDown[i]) in.keyPressed[i] = true;
  // A release for a key that onFocus() has already cleared finds keyDown false and adds no second
  // edge.
  if (!down && in.keyDown[i]) in.keyReleased[i] = true;
  in.keyDown[i] = down;
}

void Window::onMouseButton(GLFWwindow* handle, int button, int action, int) {
  // GLFW can report more buttons than the input arrays hold, so the index is checked before use.
  if (button < 0 || button >= static_cast<int>(screen::kMouseButtonCount)) return;
  screen::WindowInput& in = owner(handle)->input_;
  const auto i = static_cast<std::size_t>(button);
  const bool down = action == GLFW_PRESS;
  if (down && !in.mouseDown[i]) in.mousePressed[i] = true;
  if (!down && in.mouseDown[i]) in.mouseReleased[i] = true;
  in.mouseDown[i] = down;
}

void Window::onScroll(GLFWwindow* handle, double x, double y) {
  // Summed, because one poll may deliver several scroll events.
  owner(handle)->input_.scroll += glm::vec2(static_cast<float>(x), static_cast<float>(y));
}

void Window::onFocus(GLFWwindow* handle, int focused) {
  Window* window = owner(handle);
  if (focused) {
    window->input_.focusGained = true;
    return;
  }
  window->input_.focusLost = true;
  // Keys let go while another window has focus never report a release here.
  for (std::size_t i = 0; i < screen::kKeyCount; ++i) {
    if (window->input_.keyDown[i]) window->input_.keyReleased[i] = true;
  }
  // Cleared after the loop above, which needs keyDown to tell which keys were held.
  window->input_.keyDown.fill(false);
  window->input_.mouseDown.fill(false);
}

}  // namespace vx::desktop
