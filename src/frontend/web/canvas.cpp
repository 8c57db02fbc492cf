/*
 * Wraps one canvas element and its WebGL 2 context. Measuring the element and resizing its drawing
 * buffer are separate steps: fit records the size and pixel ratio, and drawAt applies a size the
 * caller picks. The safe insets are scaled by the ratio of the last fit, so a fit has to follow a
 * change of screen or zoom before they are read.
 */
#include "frontend/web/canvas.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cmath>

namespace vx::web {
namespace {

// clang-format off
// Browsers without the Screen Orientation interface (older iOS) keep the angle on the window.
EM_JS(int, screen_angle, (), {
  if (screen.orientation&& typeof screen.orientation.angle === "number")
    return screen.orientation.angle;
  return typeof window.orientation === "number" ? window.orientation : 0;
});

// The insets as the page's CSS knows them, read through a hidden element padded by them.
EM_JS(void, read_safe_insets, (float* out), {
  let probe = document.getElementById("vx-safe-probe");
  if (!probe) {
    // The probe is built once and found again by its id; later calls only read its computed
    // padding, which follows the insets as they change.
    probe = document.createElement("div");
    probe.id = "vx-safe-probe";
    probe.style.cssText = "position:fixed;left:0;top:0;visibility:hidden;pointer-events:none;" +
        "padding:env(safe-area-inset-top) env(safe-area-inset-right) " +
        "env(safe-area-inset-bottom) env(safe-area-inset-left)";
    document.body.appendChild(probe);
  }
  const style = getComputedStyle(probe);
  const sides = [style.paddingLeft, style.paddingTop, style.paddingRight, style.paddingBottom];
  for (let i = 0; i < 4; ++i) HEAPF32[(out >> 2) + i] = parseFloat(sides[i]) || 0;
});
EM_JS(void, show_element, (const char* selector, int shown), {
  const element = document.querySelector(UTF8ToString(selector));
  if (element) element.hidden = !shown;
});
// clang-format on

}  // namespace

// On success the new context is left current and the buffer already matches the element's measured
// size. `error` may be null. The selector's pointer is kept, not its text, so the string must
// outlive the canvas.
std::unique_ptr<Canvas> Canvas::create(const char* selector, bool seeThrough, std::string* error) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = seeThrough ? EM_TRUE : EM_FALSE;
  attributes.premultipliedAlpha = EM_TRUE;
  // Only an opaque canvas gets a depth buffer; depth testing has no effect on a see-through one.
  attributes.depth = seeThrough ? EM_FALSE : EM_TRUE;
  attributes.stencil = EM_FALSE;
  // The renderer smooths its own edges where it needs to; a multisampled phone screen at three
  // times the CSS size would cost more than it shows.
  attributes.antialias = EM_FALSE;
  attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
      emscripten_webgl_create_context(selector, &attributes);
  // Valid handles are positive; zero or a negative result code means no context was made.
  if (context <= 0) {
    if (error) *error = "this browser gives no WebGL 2 drawing context";
    return nullptr;
  }
  emscripten_webgl_make_context_current(context);
  std::unique_ptr<Canvas> canvas(new Canvas(selector, static_cast<int>(context)));
  canvas->drawAt(canvas->fit());
  return canvas;
}

Canvas::~Canvas() { emscripten_webgl_destroy_context(context_); }

// Rounds to whole pixels: an element 100.5 CSS pixels wide at a ratio of 1.5 gives 150.75, so 151.
// A ratio that is not positive counts as 1, which keeps the size and the insets from collapsing to
// zero.
glm::ivec2 Canvas::fit() {
  double width = 0, height = 0;
  emscripten_get_element_css_size(selector_, &width, &height);
  pixelRatio_ = emscripten_get_device_pixel_ratio();
  if (pixelRatio_ <= 0) pixelRatio_ = 1;
  size_ = glm::ivec2(static_cast<int>(std::lround(width * pixelRatio_)),
                     static_cast<int>(std::lround(height * pixelRatio_)));
  return size_;
}

void Canvas::drawAt(glm::ivec2 pixels) {
  // A hidden element can measure zero; ignoring such sizes keeps the last usable buffer. Skipping
  // an equal size matters too, since setting a canvas's size clears its picture even when nothing
  // changes.
  if (pixels == drawing_ || pixels.x <= 0 || pixels.y <= 0) return;
  emscripten_set_canvas_element_size(selector_, pixels.x, pixels.y);
  drawing_ = pixels;
}

void Canvas::makeCurrent() const { emscripten_webgl_make_context_current(context_); }

void Canvas::show(bool shown) {
  // The remembered state starts as shown, so a first show(true) never touches the page; an element
  // the page itself starts hidden would stay hidden.
  if (shown == shown_) return;
  show_element(selector_, shown ? 1 : 0);
  shown_ = shown;
}

// CSS reports the insets in its own pixels, so a 47 pixel notch at a ratio of 3 becomes 141. Sides
// without an inset come out as 0.
glm::vec4 Canvas::safeInsets() const {
  float sides[4] = {0, 0, 0, 0};
  read_safe_insets(sides);
  return glm::vec4(sides[0], sides[1], sides[2], sides[3]) * static_cast<float>(pixelRatio_);
}

int Canvas::screenAngle() { return screen_angle(); }

}  // namespace vx::web
