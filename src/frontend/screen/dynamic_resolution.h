// The scene's render scale chosen by the frame's own clock: when the pictures come later than
// 60 a second for a while the scene is drawn at a lower scale, a step at a time down to half
// the screen's pixels, and it climbs back a step once the frames have been on time for a while.
// A display paced at 60 Hz shows no headroom (every frame is a sixtieth however short its
// work), so climbing is a trial: a step up that fails doubles the wait before the next one,
// which keeps the scale from flickering between two steps. A step down is a trial too: where
// fewer pixels do not make the frames shorter (a software GPU in a browser pays more for
// stretching the smaller picture than it saves), the next step down is tried, and when none
// down to half made them shorter the scale goes back to where it started and stays above.
#pragma once

#include <array>
#include <span>
#include <vector>

namespace vx::screen {

inline constexpr std::array<float, 5> kRenderScaleSteps = {1.0f, 0.85f, 0.7f, 0.6f, 0.5f};

struct ScaleChoice {
  // Frames on time needed before trying the next step up: the first wait, and the longest
  // after failed trials.
  static constexpr int kFirstHoldFrames = 120;
  static constexpr int kLongestHoldFrames = 1920;

  int step = 0;  // into kRenderScaleSteps
  int holdFrames = kFirstHoldFrames;
  bool trying = false;  // the last change went up and has not yet held for holdFrames
  // While steps down are judged: the mean time between pictures in the second before the
  // first of them, and the step they started from.
  float beforeDropMs = 0;
  int descentFrom = 0;
  int lowestStep = static_cast<int>(kRenderScaleSteps.size()) - 1;  // below it did not help

  float scale() const { return kRenderScaleSteps[static_cast<std::size_t>(step)]; }
  bool operator==(const ScaleChoice&) const = default;
};

// A frame later than this missed its sixtieth of a second (a paced display shows it a whole
// sixtieth later).
inline constexpr float kLateFrameMs = 1000.0f / 60.0f * 1.25f;

// The choice after `shownMs`, the times between pictures since the choice last changed (oldest
// first; only the last ScaleChoice::kLongestHoldFrames matter). The caller starts a new history
// whenever the step changes.
ScaleChoice chooseScale(const ScaleChoice& now, std::span<const float> shownMs);

// Keeps the history for chooseScale, one frame at a time.
class DynamicResolution {
 public:
  // Starts again at full scale, every step allowed: for a new screen size.
  void reset();
  // A gap this long is the page or window having been hidden or stopped, not a slow frame.
  static constexpr float kPausedMs = 250.0f;

  // Returns whether the scale changed.
  bool frameShown(float sinceLastMs);
  float scale() const { return choice_.scale(); }
  const ScaleChoice& choice() const { return choice_; }

 private:
  ScaleChoice choice_;
  std::vector<float> shown_;
};

}  // namespace vx::screen
