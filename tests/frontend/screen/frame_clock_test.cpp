// Game steps for real time: one per 60th of a second, owed time carried over, stalls capped.
#include <gtest/gtest.h>

#include "frontend/screen/frame_clock.h"

namespace vx::screen {
namespace {

TEST(FrameClock, StepsOncePerSixtiethAndCarriesPartsOfAStepOver) {
  FrameClock clock;
  EXPECT_EQ(clock.stepsFor(1.0 / 60), 1);
  EXPECT_EQ(clock.stepsFor(1.0 / 120), 0);
  EXPECT_EQ(clock.stepsFor(1.0 / 120), 1);
  EXPECT_EQ(clock.stepsFor(2.0 / 60), 2);
  int total = 0;
  for (int i = 0; i < 144; ++i) total += clock.stepsFor(1.0 / 144);
  EXPECT_NEAR(total, 60, 1);  // a second of a 144 Hz display
}

TEST(FrameClock, TheFirstFrameStepsOnceHoweverLittleTimeHasPassed) {
  FrameClock clock;
  EXPECT_EQ(clock.stepsFor(0.0), 1);
  EXPECT_EQ(clock.stepsFor(0.0), 0);
  EXPECT_EQ(clock.stepsFor(1.0 / 60), 1);
}

TEST(FrameClock, ADisplayJustFasterThanSixtyNeverSkipsAStep) {
  FrameClock clock;
  for (int i = 0; i < 600; ++i) EXPECT_EQ(clock.stepsFor(0.99 / 60), 1) << i;
}

TEST(FrameClock, AStallRunsAtMostFourStepsAndForgetsTheRest) {
  FrameClock clock;
  EXPECT_EQ(clock.stepsFor(2.0), FrameClock::kMaxStepsPerFrame);
  EXPECT_EQ(clock.stepsFor(1.0 / 60), 1);
  EXPECT_EQ(clock.stepsFor(-1.0), 0);
}

TEST(FrameClock, FramesAreDueAtTheTargetRateAndALateFrameMovesTheSchedule) {
  using namespace std::chrono;
  FrameClock clock;
  const auto start = FrameClock::Clock::time_point{} + seconds(100);
  const auto period = duration_cast<FrameClock::Clock::duration>(duration<double>(1.0 / 60));
  const auto first = clock.nextFrame(start, 60);
  EXPECT_EQ(first, start + period);
  // A frame that began a little late keeps the schedule.
  EXPECT_EQ(clock.nextFrame(first + milliseconds(2), 60), first + period);
  // One that began far behind starts a new schedule from itself.
  const auto late = first + seconds(1);
  EXPECT_EQ(clock.nextFrame(late, 60), late + period);
  EXPECT_EQ(clock.nextFrame(late, 0), late);
}

}  // namespace
}  // namespace vx::screen
