// A recorded session: everything the game's frames depended on (the build, the seed, the stored
// values and the input at the start) and then, frame by frame, the input the game saw and what
// the front end did between frames, with a hash of the game's state every second to tell whether
// playing it again still gives the same run.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/ad_fill.h"
#include "platform/input.h"
#include "platform/input_actions.h"
#include "platform/settings_store.h"

namespace vx {

// The input as the game sees it at the start of a frame.
struct InputState {
  Vec3 acceleration{0, 0, 0};
  std::vector<Touch> touches;
  int screenWidth = 0;
  int screenHeight = 0;
  Orientation orientation = Orientation::Portrait;
  SafeInsets safeInsets;
  std::map<std::string, float, std::less<>> axes;
  std::uint32_t held = 0, pressed = 0, released = 0;

  static InputState of(const Input& input);
  void restore(Input& input) const;
};

struct ReplayFrame {
  float unscaledSeconds = 0;
  InputState input;
  std::vector<OutsideAction> actions;  // done before the frame, in order
};

// A hash of the state after `frame` frames.
struct StateCheck {
  std::int64_t frame = 0;
  std::uint64_t hash = 0;
};

// A point the front end noted: a run starting ("run"), a run's end, ...
struct ReplayMark {
  std::int64_t frame = 0;  // frames played before it
  std::string kind;
  std::int32_t value = 0;
};

struct Replay {
  std::string build;  // the game's version that recorded it
  std::uint64_t seed = 1;
  float frameTime = 1.0f / 60.0f;  // of the first frame; the frames say when it changes
  DeviceControls controls = DeviceControls::Unstated;
  // What the front end could do, which the menus offer by: end the game, vibrate.
  bool canQuit = true;
  bool canVibrate = false;
  ads::FillRules adFill;  // how the front end had adverts fill
  InputState startInput;
  SettingsBackend::Values store;  // the stored values when the game started
  // The frames, packed as FrameWriter writes them (replay_frames.h).
  std::vector<std::uint8_t> frames;
  std::int64_t frameCount = 0;
  std::vector<StateCheck> checks;
  std::vector<ReplayMark> marks;
};

// Frames between two state checks: a second at the game's 60 frames a second.
inline constexpr std::int64_t kFramesPerCheck = 60;

}  // namespace vx
