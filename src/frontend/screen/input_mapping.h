// Turns what the window saw (keys, mouse, gamepad) into the game's input: engine keys held and
// released, the ship's sideways input or the tilt that stands in for the accelerometer, a touch
// for the mouse, and the window's own commands. Pure: no window and no world needed.
#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "content/run_start.h"
#include "frontend/screen/menu_focus.h"
#include "frontend/screen/window_input.h"
#include "platform/input.h"

namespace vx::screen {

// GLFW's gamepad layout.
enum PadButton : std::size_t {
  kPadA = 0,
  kPadB = 1,
  kPadX = 2,
  kPadY = 3,
  kPadLeftBumper = 4,
  kPadRightBumper = 5,
  kPadBack = 6,
  kPadStart = 7,
  kPadDpadUp = 11,
  kPadDpadRight = 12,
  kPadDpadDown = 13,
  kPadDpadLeft = 14,
};
enum PadAxis : std::size_t {
  kPadLeftX = 0,
  kPadLeftY = 1,
  kPadLeftTrigger = 4,
  kPadRightTrigger = 5
};

inline constexpr float kStickDeadZone = 0.2f;

// What the window itself or the run's flow must do this frame.
struct Commands {
  bool pause = false;  // the pause button's path: Escape, Start, or focus lost
  bool pauseForFocus = false;
  bool bomb = false;
  bool screenshot = false;
  bool toggleFullscreen = false;
  // The menus' keys: arrows and d-pad, Enter and A, Escape and B. Whether the menus or the run
  // take them is the caller's to decide.
  MenuKeys menu;
  // In button mode, the value to write into the ship's inputX (as an on-screen control does);
  // nothing when no steering input is active, so on-screen controls keep theirs.
  std::optional<float> shipInputX;
  // In tilt mode, while the mouse steers: the track's x the ship should settle at. The tilt it
  // needs depends on where the ship is, so the caller works it out before each game frame.
  std::optional<float> cursorTrackX;
};

// -1, 0 or 1 from the arrows, A/D and the d-pad; else the left stick past its dead zone.
float steeringFrom(const WindowInput& in);
// The mouse's horizontal place as a tilt in [-1, 1]: full tilt a tenth of the width from an edge.
float tiltFromMouse(float mouseX, float framebufferWidth);
// The place on the track that the mouse's place across the window stands for: the whole track
// from a tenth of the width in from one edge to a tenth in from the other.
float trackXFromMouse(float mouseX, float framebufferWidth);
// The tilt that takes the ship from `shipX` toward `targetX` at no more than full tilt (its top
// speed of `shipSpeed` a frame), and exactly onto it in the frame it gets there.
float tiltToward(float targetX, float shipX, float shipSpeed);
// The mouse as a tilt that follows the cursor: where the ship heads for and settles.
float tiltFollowingMouse(float mouseX, float framebufferWidth, float shipX, float shipSpeed);

class InputMapper {
 public:
  // Writes `engine` (keys, acceleration, the mouse's touch) for the coming game frame.
  Commands apply(const WindowInput& in, glm::ivec2 framebuffer, game::Controls mode,
                 vx::Input& engine);

 private:
  bool missileHeld_ = false;
  bool laserHeld_ = false;
  bool wasSteering_ = false;
  bool touching_ = false;
  std::optional<glm::vec2> firstMouse_;
  bool mouseMoved_ = false;
  glm::vec2 lastTouch_{0.0f};
  std::optional<glm::vec2> lastMouse_;
};

}  // namespace vx::screen
