#include "frontend/screen/frame_clock.h"

#include <algorithm>

namespace vx::screen {

int FrameClock::stepsFor(double elapsed) {
  owed_ = std::min(owed_ + std::max(elapsed, 0.0), kStep * kMaxStepsPerFrame);
  // A hair of tolerance so a 60 Hz display paced at 16.66 ms never skips a step.
  const int steps = static_cast<int>((owed_ + kStep * 0.05) / kStep);
  owed_ = std::max(owed_ - steps * kStep, 0.0);
  if (!stepped_) {
    stepped_ = true;
    return std::max(steps, 1);
  }
  return steps;
}

FrameClock::Clock::time_point FrameClock::nextFrame(Clock::time_point frameStart, int targetRate) {
  if (targetRate <= 0) return frameStart;
  const auto period =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / targetRate));
  due_ = due_ + period;
  if (due_ < frameStart || due_ > frameStart + 2 * period) due_ = frameStart + period;
  return due_;
}

}  // namespace vx::screen
