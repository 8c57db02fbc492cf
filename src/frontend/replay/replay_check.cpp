/*
 * Plays a recording to its end in a fresh world and turns what happened into text. checkReplay
 * steps the player and lets a RunTally look at the world after each frame, then gathers the
 * figures once the input has run out. describeCheck prints those figures and leaves the wording of
 * a mismatch to describeDrift.
 */
#include "frontend/replay/replay_check.h"

#include <algorithm>
#include <cstdio>

#include "content/game_scene.h"
#include "platform/replay_player.h"
#include "platform/state_hash.h"
#include "platform/world.h"

namespace game {

ReplayCheck checkReplay(const vx::Replay& replay) {
  ReplayCheck check;
  auto world = vx::makeReplayWorld(replay);
  registerScenes(*world);
  world->loadScene(kGameSceneIndex);
  vx::ReplayPlayer player(replay, *world);
  // The tally has to look between steps: it finds runs by comparing one frame with the next, so a
  // single look at the end would miss them.
  RunTally tally;
  while (player.step()) tally.look(*world, player.framesPlayed());
  check.runs = tally.runs();
  check.frames = player.framesPlayed();
  check.seconds = world->time().unscaledTime;
  check.drift = player.driftFrame();
  check.checks = player.checksCompared();
  check.lastHash = vx::stateHash(*world);
  return check;
}

namespace {
std::string seconds(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}
}  // namespace

std::string describeDrift(const ReplayCheck& check) {
  // The check before the one that failed still matched: the runs parted within that second.
  const std::int64_t second = check.drift / vx::kFramesPerCheck;
  return "this replay no longer matches the game: it differs at " + std::to_string(second) +
         " s (frame " + std::to_string(check.drift) + ")";
}

std::string describeCheck(const vx::Replay& replay, const ReplayCheck& check) {
  std::string out = "recorded by " + replay.build + ", seed " + std::to_string(replay.seed) + "\n";
  out += "frames = " + std::to_string(check.frames) + " (" + seconds(check.seconds) + " s)\n";
  out += "runs = " + std::to_string(check.runs.size()) + "\n";
  // Stars and destruction add up over the runs, while best hit is the largest single one: runs
  // with best hits 300 and 982 print 982.
  std::int64_t stars = 0, destruction = 0;
  std::int32_t bestHit = 0;
  for (std::size_t i = 0; i < check.runs.size(); ++i) {
    const RunResult& run = check.runs[i];
    out += "run " + std::to_string(i + 1) + ": " + describeRun(run) + "\n";
    stars += run.stars;
    destruction += run.destruction;
    bestHit = std::max(bestHit, run.bestHit);
  }
  // Galaxies count from 0 and are printed from 1, so a last run with galaxy 1 prints 2. With no
  // runs the line still appears, as galaxy 1.
  const std::int32_t galaxy = check.runs.empty() ? 0 : check.runs.back().galaxy;
  out += "stars = " + std::to_string(stars) + "\n";
  out += "destruction = " + std::to_string(destruction) + "\n";
  out += "best hit = " + std::to_string(bestHit) + "\n";
  out += "galaxy = " + std::to_string(galaxy + 1) + "\n";
  out += check.matches() ? "replay matches (" + std::to_string(check.checks) + " checks)\n"
                         : describeDrift(check) + "\n";
  return out;
}

}  // namespace game
