#include "frontend/desktop/dynamic_resolution.h"

#include <algorithm>

namespace vx::desktop {
namespace {

// After a change, the frames that may still have been drawn at the old scale.
constexpr std::size_t kSettleFrames = 10;
// Three late frames in the last second step down: one or two are a hitch, not a load.
constexpr std::size_t kDropWindow = 60;
constexpr long kLateToDrop = 3;
// On time for the step up: at most one late frame in the last two seconds.
constexpr std::size_t kSteadyWindow = 120;
constexpr long kLateWhenSteady = 1;

constexpr int kLastStep = static_cast<int>(kRenderScaleSteps.size()) - 1;

long lateIn(std::span<const float> shownMs, std::size_t last) {
  const std::span<const float> recent = shownMs.last(std::min(last, shownMs.size()));
  return std::count_if(recent.begin(), recent.end(), [](float ms) { return ms > kLateFrameMs; });
}

}  // namespace

ScaleChoice chooseScale(const ScaleChoice& now, std::span<const float> shownMs) {
  if (shownMs.size() < kSettleFrames) return now;
  ScaleChoice next = now;
  next.step = std::clamp(now.step, 0, kLastStep);
  if (lateIn(shownMs, kDropWindow) >= kLateToDrop && next.step < kLastStep) {
    ++next.step;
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

}  // namespace vx::desktop
