// The render scale chosen from the times between pictures: down a step after a second with a few
// late frames, up a step after two seconds on time, and a failed step up waits twice as long.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "frontend/screen/dynamic_resolution.h"

namespace vx::screen {
namespace {

constexpr float kOnTime = 1000.0f / 60.0f;
constexpr float kMissed = 2000.0f / 60.0f;

// `count` pictures on time with the given ones late (indices counted from the oldest).
std::vector<float> history(std::size_t count, std::vector<std::size_t> late = {}) {
  std::vector<float> shown(count, kOnTime);
  for (std::size_t at : late) shown.at(at) = kMissed;
  return shown;
}

std::vector<float> missed(std::size_t count) { return std::vector<float>(count, kMissed); }

struct Case {
  const char* what;
  ScaleChoice now;
  std::vector<float> shown;
  ScaleChoice expected;
};

TEST(ChooseScale, StepsDownOnALoadClimbsBackWhenOnTimeAndBacksOffAfterAFailedClimb) {
  const ScaleChoice full{};
  const ScaleChoice half{4, 120, false};
  const std::vector<Case> cases = {
      {"on time at full scale", full, history(600), full},
      {"too few frames since the change to judge", full, history(9, {6, 7, 8}), full},
      {"three late frames in the last second", full, history(60, {10, 30, 59}), {1, 120, false}},
      {"two late frames are a hitch", full, history(60, {30, 31}), full},
      {"late frames more than a second ago", full, history(200, {10, 20, 30, 40}), full},
      {"a slow first moment right after a change",
       {2, 120, false},
       history(10, {0, 1, 2}),
       {3, 120, false}},
      {"never below half", half, history(100, {97, 98, 99}), half},
      {"two seconds on time climb a step", {2, 120, false}, history(120), {1, 120, true}},
      {"not yet two seconds", {2, 120, false}, history(119), {2, 120, false}},
      {"two late frames in two seconds keep the step",
       {2, 120, false},
       history(120, {5, 90}),
       {2, 120, false}},
      {"nothing above full scale", full, history(1000), full},
      {"a failed climb doubles the wait",
       {1, 120, true},
       history(40, {20, 30, 39}),
       {2, 240, false}},
      {"the wait stops doubling", {1, 1920, true}, history(40, {20, 30, 39}), {2, 1920, false}},
      {"a late drop after a climb that held keeps the wait",
       {1, 240, false},
       history(300, {280, 290, 299}),
       {2, 240, false}},
      {"a climb that held resets the wait and climbs on",
       {1, 480, true},
       history(480),
       {0, 120, true}},
      {"a climb that held but is not yet steady",
       {2, 480, true},
       history(480, {400, 470}),
       {2, 120, false}},
  };
  for (const Case& c : cases) {
    const ScaleChoice got = chooseScale(c.now, c.shown);
    EXPECT_EQ(got.step, c.expected.step) << c.what;
    EXPECT_EQ(got.holdFrames, c.expected.holdFrames) << c.what;
    EXPECT_EQ(got.trying, c.expected.trying) << c.what;
  }
}

struct DropCase {
  const char* what;
  ScaleChoice now;
  std::vector<float> shown;
  int step;
  float beforeDropMs;
  int lowestStep;
};

TEST(ChooseScale, KeepsAStepDownOnlyWhereFewerPixelsMadeTheFramesShorter) {
  const auto judging = [](int step, int from, int lowest = 4) {
    ScaleChoice c;
    c.step = step;
    c.beforeDropMs = kMissed;
    c.descentFrom = from;
    c.lowestStep = lowest;
    return c;
  };
  const auto floored = [](int step, int lowest) {
    ScaleChoice c;
    c.step = step;
    c.lowestStep = lowest;
    return c;
  };
  const std::vector<DropCase> cases = {
      {"a step down remembers the frames before it", ScaleChoice{}, history(60, {10, 30, 59}), 1,
       (57 * kOnTime + 3 * kMissed) / 60, 4},
      {"judged after half a second", judging(1, 0), history(29, {0, 5, 9, 20, 28}), 1, kMissed, 4},
      {"shorter frames keep it", judging(1, 0), history(30), 1, 0, 4},
      {"no shorter: the next step down", judging(1, 0), missed(30), 2, kMissed, 4},
      {"nothing down to half helped: back to the start", judging(4, 1), missed(30), 1, 0, 1},
      {"never below where no step helped", floored(1, 1), history(60, {10, 30, 59}), 1, 0, 1},
  };
  for (const DropCase& c : cases) {
    const ScaleChoice got = chooseScale(c.now, c.shown);
    EXPECT_EQ(got.step, c.step) << c.what;
    EXPECT_FLOAT_EQ(got.beforeDropMs, c.beforeDropMs) << c.what;
    EXPECT_EQ(got.lowestStep, c.lowestStep) << c.what;
  }
}

// A display paced at 60 Hz shows a frame at the next sixtieth after its work is done.
float paced(float workMs) { return std::ceil(workMs / kOnTime - 1e-3f) * kOnTime; }

TEST(DynamicResolution, SettlesOnTheLargestScaleThatKeepsSixtyAndTriesHigherEverLessOften) {
  // Work that grows with the pixels drawn: full scale takes 28 ms, 0.6 of it 15.2 ms.
  const auto work = [](float scale) { return 8.0f + 20.0f * scale * scale; };
  DynamicResolution resolution;
  int changes = 0, lateAtSixty = 0, secondsToSettle = -1;
  std::vector<float> scales;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    const float shown = paced(work(resolution.scale()));
    if (resolution.frameShown(shown)) ++changes;
    scales.push_back(resolution.scale());
    if (secondsToSettle < 0 && resolution.scale() == 0.6f) secondsToSettle = frame / 60;
    if (frame >= 50 * 60 && shown > kLateFrameMs) ++lateAtSixty;
  }
  EXPECT_EQ(resolution.scale(), 0.6f);
  EXPECT_LE(secondsToSettle, 1);  // each step down is judged over half a second
  EXPECT_FLOAT_EQ(*std::min_element(scales.begin(), scales.end()), 0.6f);
  // Three steps down, then trials of 0.7 after 2, 4, 8, 16 and 32 s at 0.6, each back down.
  EXPECT_LE(changes, 3 + 2 * 6);
  EXPECT_LE(lateAtSixty, 3);  // the last ten seconds: at most one failed trial's frames
}

TEST(DynamicResolution, WhereFewerPixelsCostMoreItGoesBackToFullScaleAndStays) {
  // A browser's software GPU: the stretch costs more than the pixels it saves.
  const auto work = [](float scale) { return scale < 1 ? 40.0f : 25.0f; };
  DynamicResolution resolution;
  int changes = 0, framesBelowFull = 0;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    if (resolution.frameShown(paced(work(resolution.scale())))) ++changes;
    if (resolution.scale() < 1) ++framesBelowFull;
  }
  EXPECT_EQ(resolution.scale(), 1.0f);
  EXPECT_EQ(changes, 5);  // down the four steps, then back
  EXPECT_LE(framesBelowFull, 4 * 30);
  resolution.reset();
  EXPECT_EQ(resolution.choice(), ScaleChoice{});
}

TEST(DynamicResolution, AHiddenPageIsNotASlowFrame) {
  DynamicResolution resolution;
  for (int i = 0; i < 100; ++i) {
    EXPECT_FALSE(resolution.frameShown(i % 20 == 0 ? 5000.0f : kOnTime)) << i;
  }
  EXPECT_EQ(resolution.scale(), 1.0f);
}

}  // namespace
}  // namespace vx::screen
