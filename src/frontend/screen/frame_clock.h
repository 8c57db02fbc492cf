// Game time for the window's frames: a fixed 1/60 s step run as often as real time asks (capped,
// so a stall does not make the game race to catch up), and the moment the next frame is due.
#pragma once

#include <chrono>

namespace vx::screen {

class FrameClock {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr double kStep = 1.0 / 60.0;
  static constexpr int kMaxStepsPerFrame = 4;

  // The game steps to run for `elapsed` real seconds since the previous frame. The first frame
  // always steps once: a scene that has not yet set itself up would show every panel it builds
  // (the run's gauges over the menu) for that one picture.
  int stepsFor(double elapsed);
  // When the frame after one that began at `frameStart` should begin, for `targetRate` frames a
  // second; a frame that ran late moves the schedule instead of bunching the next ones.
  Clock::time_point nextFrame(Clock::time_point frameStart, int targetRate);

 private:
  double owed_ = 0;
  bool stepped_ = false;
  Clock::time_point due_{};
};

}  // namespace vx::screen
