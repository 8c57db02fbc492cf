// The desktop window: a GLFW window with an OpenGL ES 3.0 context, and the input it gathered
// during the last pollEvents() as a plain snapshot.
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "frontend/screen/window_input.h"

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
  const screen::WindowInput& input() const { return input_; }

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
  screen::WindowInput input_;
  bool fullscreen_ = false;
  glm::ivec2 windowedPosition_{0};
  glm::ivec2 windowedSize_{0};
};

}  // namespace vx::desktop
