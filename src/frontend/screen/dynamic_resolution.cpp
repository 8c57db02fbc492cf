#include "frontend/screen/dynamic_resolution.h"

#include <algorithm>

namespace vx::screen {
namespace {

// After a change, the frames that may still have been drawn at the old scale.
constexpr std::size_t kSettleFrames = 10;
// Three late frames in the last second step down: one or two are a hitch, not a load.
constexpr std::size_t kDropWindow = 60;
constexpr long kLateToDrop = 3;
// On time for the step up: at most one late frame in the last two seconds.
constexpr std::size_t kSteadyWindow = 120;
constexpr long kLateWhenSteady = 1;

// A step down is judged over this many frames at the new scale, and kept when their mean time
// between pictures is shorter by at least kDropGain.
constexpr std::size_t kJudgeFrames = 30;
constexpr float kDropGain = 0.05f;

constexpr int kLastStep = static_cast<int>(kRenderScaleSteps.size()) - 1;

float meanOf(std::span<const float> shownMs, std::size_t last) {
  const std::span<const float> recent = shownMs.last(std::min(last, shownMs.size()));
  float sum = 0;
  for (float ms : recent) sum += ms;
  return recent.empty() ? 0.0f : sum / static_cast<float>(recent.size());
}

long lateIn(std::span<const float> shownMs, std::size_t last) {
  const std::span<const float> recent = shownMs.last(std::min(last, shownMs.size()));
  return std::count_if(recent.begin(), recent.end(), [](float ms) { return ms > kLateFrameMs; });
}

}  // namespace

ScaleChoice chooseScale(const ScaleChoice& now, std::span<const float> shownMs) {
  if (shownMs.size() < kSettleFrames) return now;
  ScaleChoice next = now;
  next.step = std::clamp(now.step, 0, kLastStep);
  next.lowestStep = std::clamp(now.lowestStep, 0, kLastStep);
  if (now.beforeDropMs > 0) {
    if (shownMs.size() < kJudgeFrames) return next;
    if (meanOf(shownMs, kJudgeFrames) > now.beforeDropMs * (1 - kDropGain)) {
      // No shorter than before the first step down: on down, or back if this was the last.
      if (next.step < next.lowestStep) {
        ++next.step;
      } else {
        next.step = std::clamp(now.descentFrom, 0, kLastStep);
        next.lowestStep = next.step;
        next.beforeDropMs = 0;
      }
      return next;
    }
    next.beforeDropMs = 0;
  }
  if (lateIn(shownMs, kDropWindow) >= kLateToDrop && next.step < next.lowestStep) {
    next.descentFrom = next.step;
    ++next.step;
    next.beforeDropMs = meanOf(shownMs, kDropWindow);
    // A step up that could not hold waits twice as long before it is tried again.
    if (now.trying) next.holdFrames = std::min(now.holdFrames * 2, ScaleChoice::kLongestHoldFrames);
    next.trying = false;
    return next;
  }
  if (shownMs.size() < static_cast<std::size_t>(now.holdFrames)) return next;
  if (now.trying) {
    next.trying = false;
    next.holdFrames = ScaleChoice::kFirstHoldFrames;
  }
  if (next.step > 0 && lateIn(shownMs, kSteadyWindow) <= kLateWhenSteady) {
    --next.step;
    next.trying = true;
  }
  return next;
}

void DynamicResolution::reset() {
  choice_ = {};
  shown_.clear();
}

bool DynamicResolution::frameShown(float sinceLastMs) {
  if (sinceLastMs >= kPausedMs) {
    shown_.clear();
    return false;
  }
  shown_.push_back(sinceLastMs);
  // Only the last kLongestHoldFrames are read: drop the older half at a time.
  constexpr auto kKept = static_cast<std::size_t>(ScaleChoice::kLongestHoldFrames);
  if (shown_.size() >= 2 * kKept) shown_.erase(shown_.begin(), shown_.end() - kKept);
  const ScaleChoice next = chooseScale(choice_, shown_);
  const bool changed = next.step != choice_.step;
  choice_ = next;
  if (changed) shown_.clear();
  return changed;
}

}  // namespace vx::screen
