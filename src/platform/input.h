// Device input as the game sees it: the accelerometer, touches, named axes, keys and the screen.
// Front ends (the window, the console) write it; components read it during the frame.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace vx {

enum class Key {
  LeftControl,
  LeftAlt,
  Escape /* also the phone's back key */,
  Space,
  Enter,
  LeftArrow,
  RightArrow,
  UpArrow,
  DownArrow,
  A,
  B,
  D,
  F,
  J,
  K,
  S,
  W,
  F11,
  F12,
  P
};
std::string_view keyName(Key key);
// Reads a key name as the console writes it (e.g. "LeftControl", "Escape", "Space", "B").
bool parseKey(std::string_view name, Key& key);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0, 0};  // screen pixels, origin at the bottom left
};

enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// The controls the device in use offers, as its front end states them, so the interface can name
// them: keys and a gamepad (and a mouse for tilting) on a desktop, on-screen buttons and tilting
// on a touch screen. A front end that states nothing gets the interface with no such names.
enum class DeviceControls { Unstated, KeyboardMousePad, Touch };

// The screen's edges that the device's own furniture (a notch, rounded corners, the home
// indicator) may cover, in screen pixels from each edge.
struct SafeInsets {
  float left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const SafeInsets&, const SafeInsets&) = default;
};

class Input {
 public:
  // Acceleration in units of g; a full sideways tilt gives x near -1 or 1.
  Vec3 acceleration{0, 0, 0};
  std::vector<Touch> touches;
  int screenWidth = 1080;
  int screenHeight = 1920;
  Orientation orientation = Orientation::Portrait;
  // Widgets are placed within these; backdrops (and the 3D picture) still fill the screen.
  SafeInsets safeInsets;
  // Read when the scene is built: set it before loading one.
  DeviceControls controls = DeviceControls::Unstated;

  float axis(std::string_view name) const;
  void setAxis(std::string_view name, float value);

  bool key(Key k) const { return held_.count(k) > 0; }
  bool keyDown(Key k) const { return pressed_.count(k) > 0; }
  bool keyUp(Key k) const { return released_.count(k) > 0; }
  void press(Key k);
  void release(Key k);

  // Forgets this frame's presses and releases and the ended touches (the end of each frame).
  void endFrame();

 private:
  std::map<std::string, float, std::less<>> axes_;
  std::set<Key> held_, pressed_, released_;
};

}  // namespace vx
