// A canvas of the page and its WebGL 2 context. A canvas is as many pixels as its CSS size times
// the device's pixel ratio, so the picture is sharp on a phone's dense screen, unless it is told
// to draw at fewer: the browser then stretches its picture over the same place.
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace vx::web {

class Canvas {
 public:
  // The canvas the page's element `selector` names. A see-through one shows what is under it
  // where nothing is drawn (its colours are taken as multiplied by their alpha). nullptr and a
  // message when the browser gives no WebGL 2.
  static std::unique_ptr<Canvas> create(const char* selector, bool seeThrough, std::string* error);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // Measures the canvas's place on the page now (the window was resized or the phone turned) and
  // returns its size in the screen's pixels; the drawing buffer keeps its size until drawAt.
  glm::ivec2 fit();
  glm::ivec2 size() const { return size_; }
  // Makes the drawing buffer `pixels` (nothing when it is already): a new size costs a new
  // buffer, so callers change it seldom.
  void drawAt(glm::ivec2 pixels);
  // GL calls go to this canvas's context from now on.
  void makeCurrent() const;
  // Shown or left out of the page's picture (a hidden canvas costs the browser nothing).
  void show(bool shown);
  bool shown() const { return shown_; }
  double pixelRatio() const { return pixelRatio_; }
  // The page's safe-area insets (CSS `env(safe-area-inset-*)`: a notch, rounded corners, the
  // home indicator) in drawing-buffer pixels: left, top, right, bottom.
  glm::vec4 safeInsets() const;
  // The screen's orientation angle in degrees: 0 upright, 90 turned a quarter counter-clockwise.
  static int screenAngle();

 private:
  Canvas(const char* selector, int context) : selector_(selector), context_(context) {}
  const char* selector_;
  int context_;
  glm::ivec2 size_{0};
  glm::ivec2 drawing_{0};
  bool shown_ = true;
  double pixelRatio_ = 1;
};

}  // namespace vx::web
