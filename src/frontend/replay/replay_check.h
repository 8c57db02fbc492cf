// Plays a replay through without a window, as fast as it goes, and says what it showed: the
// runs in it and whether the game still plays it as it was recorded.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frontend/replay/run_tally.h"
#include "platform/replay.h"

namespace game {

struct ReplayCheck {
  std::vector<RunResult> runs;
  std::int64_t frames = 0;
  double seconds = 0;          // of real time played
  std::int64_t drift = -1;     // the frame after which the state first differed, or -1
  std::int64_t checks = 0;     // state checks compared
  std::uint64_t lastHash = 0;  // of the state after the last frame
  bool matches() const { return drift < 0; }
};

ReplayCheck checkReplay(const vx::Replay& replay);

// The summary `--replay` prints: the recording, every run, the totals, and "replay matches" or
// where it stopped matching.
std::string describeCheck(const vx::Replay& replay, const ReplayCheck& check);

// "this replay no longer matches the game" with the second and frame where it began to differ.
std::string describeDrift(const ReplayCheck& check);

}  // namespace game
