#include "frontend/screen/input_mapping.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vx::screen {
namespace {

// The ship steers within x of -150 to 150.
constexpr float kTrackHalfWidth = 150.0f;

// Window keys that reach the game under the same meaning. Escape is not among them: it pauses
// through the pause button's path instead, so it cannot toggle twice. The fire keys are merged.
constexpr std::pair<Key, vx::Key> kPassedKeys[] = {
    {Key::Left, vx::Key::LeftArrow},
    {Key::Right, vx::Key::RightArrow},
    {Key::Up, vx::Key::UpArrow},
    {Key::Down, vx::Key::DownArrow},
    {Key::A, vx::Key::A},
    {Key::D, vx::Key::D},
    {Key::W, vx::Key::W},
    {Key::S, vx::Key::S},
    {Key::Space, vx::Key::Space},
    {Key::Enter, vx::Key::Enter},
    {Key::B, vx::Key::B},
    {Key::J, vx::Key::J},
    {Key::K, vx::Key::K},
    {Key::P, vx::Key::P},
};

bool padDown(const GamepadInput& pad, std::size_t button) {
  return pad.present && pad.down[button];
}
bool padPressed(const GamepadInput& pad, std::size_t button) {
  return pad.present && pad.pressed[button];
}
bool padTrigger(const GamepadInput& pad, std::size_t axis) {
  return pad.present && pad.axes[axis] > 0.0f;  // triggers rest at -1
}

// A tap that went down and up between two polls still counts for one frame.
bool active(const WindowInput& in, Key key) { return in.down(key) || in.pressed(key); }

void follow(vx::Input& engine, vx::Key key, bool& held, bool now) {
  if (now && !held) engine.press(key);
  if (!now && held) engine.release(key);
  held = now;
}

MenuKeys menuKeys(const WindowInput& in) {
  const GamepadInput& pad = in.gamepad;
  MenuKeys keys;
  const std::pair<FocusMove, bool> moves[] = {
      {FocusMove::Up, in.pressed(Key::Up) || padPressed(pad, kPadDpadUp)},
      {FocusMove::Down, in.pressed(Key::Down) || padPressed(pad, kPadDpadDown)},
      {FocusMove::Left, in.pressed(Key::Left) || padPressed(pad, kPadDpadLeft)},
      {FocusMove::Right, in.pressed(Key::Right) || padPressed(pad, kPadDpadRight)}};
  for (const auto& [move, pressed] : moves) {
    if (pressed) keys.move = move;
  }
  keys.press = in.pressed(Key::Enter) || padPressed(pad, kPadA);
  keys.back = in.pressed(Key::Escape) || padPressed(pad, kPadB);
  return keys;
}

}  // namespace

float steeringFrom(const WindowInput& in) {
  const GamepadInput& pad = in.gamepad;
  const bool left = in.down(Key::Left) || in.down(Key::A) || padDown(pad, kPadDpadLeft);
  const bool right = in.down(Key::Right) || in.down(Key::D) || padDown(pad, kPadDpadRight);
  if (left != right) return left ? -1.0f : 1.0f;
  if (!pad.present) return 0.0f;
  const float stick = pad.axes[kPadLeftX];
  if (std::fabs(stick) <= kStickDeadZone) return 0.0f;
  // Rescaled so the edge of the dead zone is 0 and the stick's rim is full deflection.
  const float magnitude = (std::fabs(stick) - kStickDeadZone) / (1.0f - kStickDeadZone);
  return std::copysign(std::min(magnitude, 1.0f), stick);
}

float tiltFromMouse(float mouseX, float framebufferWidth) {
  if (framebufferWidth <= 0.0f) return 0.0f;
  const float margin = framebufferWidth * 0.1f;
  const float t = (mouseX - margin) / (framebufferWidth - 2.0f * margin);
  return std::clamp(t * 2.0f - 1.0f, -1.0f, 1.0f);
}

float trackXFromMouse(float mouseX, float framebufferWidth) {
  return tiltFromMouse(mouseX, framebufferWidth) * kTrackHalfWidth;
}

float tiltToward(float targetX, float shipX, float shipSpeed) {
  if (shipSpeed <= 0.0f) return 0.0f;
  return std::clamp((targetX - shipX) / shipSpeed, -1.0f, 1.0f);
}

float tiltFollowingMouse(float mouseX, float framebufferWidth, float shipX, float shipSpeed) {
  return tiltToward(trackXFromMouse(mouseX, framebufferWidth), shipX, shipSpeed);
}

Commands InputMapper::apply(const WindowInput& in, glm::ivec2 framebuffer, game::Controls mode,
                            vx::Input& engine) {
  Commands commands;
  const GamepadInput& pad = in.gamepad;

  for (const auto& [windowKey, gameKey] : kPassedKeys) {
    if (in.pressed(windowKey)) engine.press(gameKey);
    if (in.released(windowKey)) engine.release(gameKey);
  }
  // The ship reads left Control and left Alt as its triggers, held.
  follow(engine, vx::Key::LeftControl, missileHeld_,
         active(in, Key::LeftControl) || active(in, Key::Space) || padDown(pad, kPadA) ||
             padDown(pad, kPadRightBumper) || padTrigger(pad, kPadRightTrigger));
  follow(engine, vx::Key::LeftAlt, laserHeld_,
         active(in, Key::LeftAlt) || active(in, Key::K) || padDown(pad, kPadX) ||
             padDown(pad, kPadB) || padDown(pad, kPadLeftBumper) ||
             padTrigger(pad, kPadLeftTrigger));

  // Steering: keys, d-pad or stick; in tilt mode the mouse, once it has moved, is the fallback.
  const float steer = steeringFrom(in);
  if (!firstMouse_) firstMouse_ = in.mouse;
  mouseMoved_ = mouseMoved_ || in.mouse != *firstMouse_;
  if (mode == game::Controls::Tilt) {
    if (steer != 0.0f) {
      engine.acceleration.x = steer;
    } else if (mouseMoved_) {
      commands.cursorTrackX = trackXFromMouse(in.mouse.x, static_cast<float>(framebuffer.x));
      engine.acceleration.x = 0.0f;
    } else {
      engine.acceleration.x = 0.0f;
    }
  } else if (steer != 0.0f) {
    commands.shipInputX = steer;
    wasSteering_ = true;
  } else if (wasSteering_) {
    commands.shipInputX = 0.0f;
    wasSteering_ = false;
  }

  // The left mouse button is the one finger a desktop has; touches count up from the bottom.
  const auto left = static_cast<std::size_t>(MouseButton::Left);
  const bool down = in.mouseDown[left] || in.mousePressed[left];
  const glm::vec2 at{in.mouse.x, static_cast<float>(framebuffer.y) - in.mouse.y};
  engine.touches.clear();
  if (down || touching_) {
    vx::TouchPhase phase = vx::TouchPhase::Stationary;
    if (!touching_)
      phase = vx::TouchPhase::Began;
    else if (!down)
      phase = vx::TouchPhase::Ended;
    else if (at != lastTouch_)
      phase = vx::TouchPhase::Moved;
    engine.touches.push_back({0, phase, at});
  }
  touching_ = down;
  lastTouch_ = at;

  commands.menu = menuKeys(in);
  commands.menu.pointerUsed = down || (lastMouse_ && in.mouse != *lastMouse_);
  lastMouse_ = in.mouse;

  commands.pauseForFocus = in.focusLost;
  commands.pause = in.pressed(Key::Escape) || padPressed(pad, kPadStart);
  commands.bomb = in.pressed(Key::B) || padPressed(pad, kPadY);
  commands.screenshot = in.pressed(Key::F12);
  commands.toggleFullscreen = in.pressed(Key::F11);
  return commands;
}

}  // namespace vx::screen
