// The frame clock: scaled and unscaled frame time, scaled time since start, the fixed step and
// the global time scale that every moving thing follows.
#pragma once

#include <cstdint>

namespace vx {

struct Time {
  float timeScale = 1.0f;
  float deltaTime = 0.0f;          // scaled seconds of this frame (the fixed step inside one)
  float unscaledDeltaTime = 0.0f;  // real seconds of this frame
  double time = 0.0;               // scaled seconds since start, at this frame
  double unscaledTime = 0.0;
  float fixedDeltaTime = 0.02f;   // length of a fixed step, in scaled seconds
  int maxFixedStepsPerFrame = 8;  // more would spiral; the excess time is dropped
  std::int64_t frameCount = 0;
  std::int64_t fixedStepCount = 0;
  int targetFrameRate = 60;
  bool inFixedStep = false;
};

}  // namespace vx
