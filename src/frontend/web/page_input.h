// The browser's input for the page: keyboard, mouse, fingers, gamepads, the motion sensor and the
// page losing focus, gathered from the browser's events as they arrive between two frames.
// Nothing is forgotten at the start of a frame: a frame takes what arrived since the last one.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "frontend/screen/window_input.h"
#include "frontend/web/device_tilt.h"
#include "frontend/web/touch_tracker.h"

namespace vx::web {

class PageInput {
 public:
  // `pixelRatio` turns the browser's CSS pixels into the canvas's drawing pixels; `height` (in
  // drawing pixels) turns top-left positions into the engine's bottom-left ones.
  struct Scale {
    double pixelRatio = 1;
    int height = 0;
  };

  PageInput();
  ~PageInput();
  PageInput(const PageInput&) = delete;
  PageInput& operator=(const PageInput&) = delete;

  void setScale(Scale scale) { scale_ = scale; }
  // Called inside the browser's handler for a lifted finger or button, where a page may ask for
  // sensors and full screen; `at` in drawing pixels from the top left.
  void onGesture(std::function<void(glm::vec2 at)> handler) { gesture_ = std::move(handler); }
  // F11 (inside the key's own handler, where the browser allows full screen).
  void onFullscreenKey(std::function<void()> handler) { fullscreenKey_ = std::move(handler); }

  // This frame's keys, mouse and gamepad (edge flags since the previous frame), then forgotten.
  screen::WindowInput takeWindowInput();
  std::vector<vx::Touch> takeTouches() { return touches_.frame(); }
  bool touching() const { return !touches_.empty(); }
  // The latest motion reading, once the sensor has sent one with values.
  const std::optional<MotionReading>& motion() const { return motion_; }

  // What the browser's handlers report; positions in CSS pixels from the canvas's top left.
  void key(screen::Key key, bool down);
  void mouseButton(int button, bool down, double cssX, double cssY);
  void mouseMove(double cssX, double cssY);
  void finger(int id, int type, double cssX, double cssY);
  void motion(MotionReading reading) { motion_ = reading; }
  void loseFocus();
  void gesture(double cssX, double cssY);
  void fullscreenKey();

 private:
  glm::vec2 toPixels(double cssX, double cssY) const;
  void pollGamepad();

  Scale scale_;
  screen::WindowInput input_;
  TouchTracker touches_;
  std::optional<MotionReading> motion_;
  std::array<bool, 15> padBefore_{};
  std::function<void(glm::vec2)> gesture_;
  std::function<void()> fullscreenKey_;
};

}  // namespace vx::web
