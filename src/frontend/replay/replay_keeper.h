// Every run is recorded: the keeper records the game's world from its start, follows its runs,
// and keeps the best run by stars and the best by destruction on a shelf (the data folder, or
// the browser's storage). It finds the replay a WATCH press asks for.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "frontend/replay/run_tally.h"
#include "platform/replay.h"
#include "platform/replay_recorder.h"

namespace game {

// Where kept replays live, by name ("best-stars").
class ReplayShelf {
 public:
  virtual ~ReplayShelf() = default;
  virtual std::optional<vx::Replay> load(std::string_view name) = 0;
  virtual void save(std::string_view name, const vx::Replay& replay) = 0;
};

// `NAME.vxr` files in a folder.
std::unique_ptr<ReplayShelf> folderShelf(std::filesystem::path folder);

// A replay to watch, from the frame where its run begins.
struct Watchable {
  vx::Replay replay;
  std::int64_t startFrame = 0;
};

// A replay opened from a file: watched from the run it marks, or from its start.
Watchable watchableOf(vx::Replay replay);
// The replay with the mark that makes watchableOf start at the same run.
vx::Replay markedForWatching(const Watchable& watchable);

class ReplayKeeper {
 public:
  // Made before the world's first scene is loaded. `shelf` may be null (nothing kept).
  ReplayKeeper(vx::World& world, std::uint64_t seed, float frameTime,
               std::unique_ptr<ReplayShelf> shelf);

  // After each of the world's frames.
  void afterFrame(vx::World& world);
  // What a request (Application::replayRequest) asks for; nothing when there is none to watch.
  std::optional<Watchable> find(std::string_view request);
  // The whole session so far.
  vx::Replay session() { return recorder_.replay(); }
  const RunTally& tally() const { return tally_; }

 private:
  struct Best {
    bool read = false;
    std::int32_t value = -1;
  };
  void keepIfBest(const RunResult& run);
  std::int32_t best(std::string_view name, Best& best);

  vx::ReplayRecorder recorder_;
  std::unique_ptr<ReplayShelf> shelf_;
  RunTally tally_;
  std::size_t runsSeen_ = 0;
  int lastDeaths_ = 0;
  bool lastCleared_ = false;
  Best stars_, destruction_;
};

}  // namespace game
