// The browser's handlers run between frames, inside the browser's own event dispatch; each one
// records what happened and returns true where the browser should not also act on the event
// (scrolling or zooming on a finger, a mouse press made up from a touch, the page's own keys).
#include "frontend/web/page_input.h"

#include <emscripten/html5.h>

#include <cmath>
#include <cstring>
#include <string_view>
#include <utility>

namespace vx::web {
namespace {

using screen::Key;

constexpr const char* kCanvas = "#canvas";

// The browser's key codes (layout-independent places on the keyboard) for the game's keys.
constexpr std::pair<std::string_view, Key> kKeyCodes[] = {
    {"ArrowLeft", Key::Left},
    {"ArrowRight", Key::Right},
    {"ArrowUp", Key::Up},
    {"ArrowDown", Key::Down},
    {"KeyA", Key::A},
    {"KeyD", Key::D},
    {"KeyW", Key::W},
    {"KeyS", Key::S},
    {"Space", Key::Space},
    {"Enter", Key::Enter},
    {"NumpadEnter", Key::Enter},
    {"Escape", Key::Escape},
    {"Backspace", Key::Backspace},
    {"Tab", Key::Tab},
    {"ControlLeft", Key::LeftControl},
    {"AltLeft", Key::LeftAlt},
    {"ShiftLeft", Key::LeftShift},
    {"KeyP", Key::P},
    {"KeyM", Key::M},
    {"KeyR", Key::R},
    {"F11", Key::F11},
    {"F12", Key::F12},
    {"KeyB", Key::B},
    {"KeyJ", Key::J},
    {"KeyK", Key::K},
};

// The browser's standard gamepad layout, button by button, in the window's (GLFW's) order.
constexpr int kStandardButtonFor[15] = {0, 1, 2, 3, 4, 5, 8, 9, 16, 10, 11, 12, 15, 13, 14};

PageInput& owner(void* self) { return *static_cast<PageInput*>(self); }

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* event, void* self) {
  const std::string_view code(event->code);
  for (const auto& [name, key] : kKeyCodes) {
    if (name != code) continue;
    if (event->repeat) return EM_TRUE;
    const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
    owner(self).key(key, down);
    if (key == Key::F11 && down) owner(self).fullscreenKey();
    return EM_TRUE;
  }
  return EM_FALSE;  // the browser's own keys (reload, developer tools) keep working
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* event, void* self) {
  const auto x = static_cast<double>(event->targetX);
  const auto y = static_cast<double>(event->targetY);
  PageInput& input = owner(self);
  if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    input.mouseMove(x, y);
    return EM_FALSE;
  }
  input.mouseButton(event->button, type == EMSCRIPTEN_EVENT_MOUSEDOWN, x, y);
  if (type == EMSCRIPTEN_EVENT_MOUSEUP) input.gesture(x, y);
  return EM_TRUE;
}

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* event, void* self) {
  PageInput& input = owner(self);
  for (int i = 0; i < event->numTouches; ++i) {
    const EmscriptenTouchPoint& point = event->touches[i];
    if (!point.isChanged) continue;
    const auto x = static_cast<double>(point.targetX);
    const auto y = static_cast<double>(point.targetY);
    input.finger(static_cast<int>(point.identifier), type, x, y);
    if (type == EMSCRIPTEN_EVENT_TOUCHEND) input.gesture(x, y);
  }
  return EM_TRUE;
}

EM_BOOL onMotion(int, const EmscriptenDeviceMotionEvent* event, void* self) {
  // A browser with no sensor may still send readings, with nothing in them; they arrive here as
  // NaN. (The event's field saying which values are there is never filled in by emscripten.)
  const double x = event->accelerationIncludingGravityX;
  const double y = event->accelerationIncludingGravityY;
  const double z = event->accelerationIncludingGravityZ;
  if (std::isnan(x) || std::isnan(y) || std::isnan(z)) return EM_FALSE;
  owner(self).motion({static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)});
  return EM_FALSE;
}

EM_BOOL onBlur(int, const EmscriptenFocusEvent*, void* self) {
  owner(self).loseFocus();
  return EM_FALSE;
}

}  // namespace

PageInput::PageInput() {
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
  emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, onMouse);
  emscripten_set_mouseup_callback(kCanvas, this, EM_TRUE, onMouse);
  emscripten_set_mousemove_callback(kCanvas, this, EM_TRUE, onMouse);
  emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, onTouch);
  emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, onTouch);
  emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, onTouch);
  emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, onTouch);
  emscripten_set_devicemotion_callback(this, EM_TRUE, onMotion);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onBlur);
}

PageInput::~PageInput() { emscripten_html5_remove_all_event_listeners(); }

glm::vec2 PageInput::toPixels(double cssX, double cssY) const {
  return {static_cast<float>(cssX * scale_.pixelRatio),
          static_cast<float>(cssY * scale_.pixelRatio)};
}

void PageInput::key(Key key, bool down) {
  const auto i = static_cast<std::size_t>(key);
  if (down && !input_.keyDown[i]) input_.keyPressed[i] = true;
  if (!down && input_.keyDown[i]) input_.keyReleased[i] = true;
  input_.keyDown[i] = down;
}

void PageInput::mouseButton(int button, bool down, double cssX, double cssY) {
  input_.mouse = toPixels(cssX, cssY);
  if (button < 0 || button >= static_cast<int>(screen::kMouseButtonCount)) return;
  // The browser numbers the middle button 1 and the right one 2.
  const std::size_t i = button == 1 ? 2 : button == 2 ? 1 : static_cast<std::size_t>(button);
  if (down && !input_.mouseDown[i]) input_.mousePressed[i] = true;
  if (!down && input_.mouseDown[i]) input_.mouseReleased[i] = true;
  input_.mouseDown[i] = down;
}

void PageInput::mouseMove(double cssX, double cssY) { input_.mouse = toPixels(cssX, cssY); }

void PageInput::finger(int id, int type, double cssX, double cssY) {
  const glm::vec2 top = toPixels(cssX, cssY);
  const vx::Vec2 at{top.x, static_cast<float>(scale_.height) - top.y};
  switch (type) {
    case EMSCRIPTEN_EVENT_TOUCHSTART:
      touches_.down(id, at);
      break;
    case EMSCRIPTEN_EVENT_TOUCHMOVE:
      touches_.move(id, at);
      break;
    case EMSCRIPTEN_EVENT_TOUCHEND:
      touches_.up(id, at);
      break;
    default:
      touches_.cancel(id);
      break;
  }
}

void PageInput::loseFocus() {
  input_.focusLost = true;
  // Keys and fingers let go while the page is away never report their release.
  for (std::size_t i = 0; i < screen::kKeyCount; ++i) {
    if (input_.keyDown[i]) input_.keyReleased[i] = true;
  }
  input_.keyDown.fill(false);
  input_.mouseDown.fill(false);
  touches_.cancelAll();
}

void PageInput::gesture(double cssX, double cssY) {
  if (gesture_) gesture_(toPixels(cssX, cssY));
}

void PageInput::fullscreenKey() {
  if (fullscreenKey_) fullscreenKey_();
}

void PageInput::pollGamepad() {
  screen::GamepadInput& pad = input_.gamepad;
  pad = screen::GamepadInput{};
  if (emscripten_sample_gamepad_data() == EMSCRIPTEN_RESULT_SUCCESS) {
    const int count = emscripten_get_num_gamepads();
    for (int i = 0; i < count; ++i) {
      EmscriptenGamepadEvent state;
      if (emscripten_get_gamepad_status(i, &state) != EMSCRIPTEN_RESULT_SUCCESS) continue;
      if (!state.connected || std::strcmp(state.mapping, "standard") != 0) continue;
      pad.present = true;
      for (std::size_t axis = 0; axis < 4 && static_cast<int>(axis) < state.numAxes; ++axis)
        pad.axes[axis] = static_cast<float>(state.axis[axis]);
      // The triggers are buttons 6 and 7 from 0 to 1 here; the window's layout has them as axes
      // resting at -1.
      pad.axes[4] = static_cast<float>(state.analogButton[6] * 2 - 1);
      pad.axes[5] = static_cast<float>(state.analogButton[7] * 2 - 1);
      for (std::size_t b = 0; b < pad.down.size(); ++b) {
        const int standard = kStandardButtonFor[b];
        pad.down[b] = standard < state.numButtons && state.digitalButton[standard];
      }
      break;
    }
  }
  for (std::size_t b = 0; b < pad.down.size(); ++b) {
    pad.pressed[b] = pad.down[b] && !padBefore_[b];
    pad.released[b] = !pad.down[b] && padBefore_[b];
  }
  padBefore_ = pad.down;
}

screen::WindowInput PageInput::takeWindowInput() {
  pollGamepad();
  screen::WindowInput frame = input_;
  input_.clearEdges();
  return frame;
}

}  // namespace vx::web
