// The page's canvas and its WebGL 2 context. The canvas draws at its CSS size times the device's
// pixel ratio, so the picture is sharp on a phone's dense screen.
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace vx::web {

class Canvas {
 public:
  // nullptr and a message when the browser gives no WebGL 2.
  static std::unique_ptr<Canvas> create(std::string* error);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // Sizes the drawing buffer to the canvas's place on the page now (the window was resized or
  // the phone turned) and returns it, in pixels.
  glm::ivec2 fit();
  glm::ivec2 size() const { return size_; }
  double pixelRatio() const { return pixelRatio_; }
  // The page's safe-area insets (CSS `env(safe-area-inset-*)`: a notch, rounded corners, the
  // home indicator) in drawing-buffer pixels: left, top, right, bottom.
  glm::vec4 safeInsets() const;
  // The screen's orientation angle in degrees: 0 upright, 90 turned a quarter counter-clockwise.
  static int screenAngle();

 private:
  explicit Canvas(int context) : context_(context) {}
  int context_;
  glm::ivec2 size_{0};
  double pixelRatio_ = 1;
};

}  // namespace vx::web
