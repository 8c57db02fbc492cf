/*
 * Records the session and puts its best runs on the shelf. After each frame the tally is brought
 * up to date; when a run loses its ship or clears its galaxy, its stars and destruction are
 * weighed separately against the kept figures. A kept replay is the recording from the session's
 * start, with marks that say where the run begins and what it scored. find answers from the live
 * recorder for the last run and from the shelf for the two bests.
 */
#include "frontend/replay/replay_keeper.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "content/game_build.h"
#include "content/replay_offer.h"
#include "frontend/replay/replay_file.h"

namespace game {
namespace {

constexpr std::string_view kMostStars = "best-stars";
constexpr std::string_view kBestDestruction = "best-destruction";
// The mark that says where the run to watch begins, and the one with its figure.
constexpr const char* kWatchMark = "watch";
constexpr const char* kFigureMark = "figure";

class FolderShelf : public ReplayShelf {
 public:
  explicit FolderShelf(std::filesystem::path folder) : folder_(std::move(folder)) {}
  std::optional<vx::Replay> load(std::string_view name) override {
    vx::DecodedReplay read = readReplayFile(folder_ / (std::string(name) + ".vxr"));
    // A missing file and a damaged one look the same to the caller: nothing is kept under that
    // name.
    if (!read.ok()) return std::nullopt;
    return std::move(read.replay);
  }
  void save(std::string_view name, const vx::Replay& replay) override {
    // A replay that cannot be kept costs the player nothing else: the run itself is saved.
    writeReplayFile(folder_ / (std::string(name) + ".vxr"), replay);
  }

 private:
  std::filesystem::path folder_;
};

std::optional<std::int32_t> markOf(const vx::Replay& replay, std::string_view kind) {
  for (const vx::ReplayMark& mark : replay.marks) {
    if (mark.kind == kind) return mark.value;
  }
  return std::nullopt;
}

}  // namespace

std::unique_ptr<ReplayShelf> folderShelf(std::filesystem::path folder) {
  return std::make_unique<FolderShelf>(std::move(folder));
}

ReplayKeeper::ReplayKeeper(vx::World& world, std::uint64_t seed, float frameTime,
                           std::unique_ptr<ReplayShelf> shelf)
    : recorder_(world, seed, std::string(kGameBuild), frameTime), shelf_(std::move(shelf)) {}

// Reads the shelf once per name, the first time a figure has to be compared. With no kept replay,
// or one without a figure mark, the value stays -1, so the first positive figure wins.
std::int32_t ReplayKeeper::best(std::string_view name, Best& best) {
  if (!best.read && shelf_) {
    best.read = true;
    if (auto kept = shelf_->load(name)) best.value = markOf(*kept, kFigureMark).value_or(-1);
  }
  return best.value;
}

void ReplayKeeper::keepIfBest(const RunResult& run) {
  if (!shelf_) return;
  const auto keep = [&](std::string_view name, Best& slot, std::int32_t figure) {
    // Zero is turned away before the shelf is touched, and a tie keeps the older replay: against a
    // kept 140, another 140 is dropped and 141 is saved.
    if (figure <= 0 || figure <= best(name, slot)) return;
    vx::Replay replay = recorder_.replay();
    replay.marks.push_back({run.startFrame, kWatchMark, 0});
    replay.marks.push_back({run.startFrame, kFigureMark, figure});
    shelf_->save(name, replay);
    // best has already marked the slot as read, so this figure stands for the rest of the session
    // without loading the file again.
    slot.value = figure;
  };
  keep(kMostStars, stars_, run.stars);
  keep(kBestDestruction, destruction_, run.destruction);
}

void ReplayKeeper::afterFrame(vx::World& world) {
  tally_.look(world, recorder_.frames());
  if (tally_.runs().empty()) return;
  // Runs are only ever added to the tally, so a changed count means a new one, whose losses and
  // clearing are counted from nothing.
  if (tally_.runs().size() != runsSeen_) {
    runsSeen_ = tally_.runs().size();
    lastDeaths_ = 0;
    lastCleared_ = false;
  }
  const RunResult& run = tally_.runs().back();
  // A run is weighed each time the ship is lost and when its galaxy is cleared.
  const bool ended = run.deaths != lastDeaths_ || (run.cleared && !lastCleared_);
  lastDeaths_ = run.deaths;
  lastCleared_ = run.cleared;
  if (ended) keepIfBest(run);
}

Watchable watchableOf(vx::Replay replay) {
  std::int64_t start = 0;
  for (const vx::ReplayMark& mark : replay.marks) {
    // The last watch mark wins, and a replay without one starts at frame 0.
    if (mark.kind == kWatchMark) start = mark.frame;
  }
  return {std::move(replay), start};
}

vx::Replay markedForWatching(const Watchable& watchable) {
  vx::Replay replay = watchable.replay;
  // Old watch marks go first, so that the one added is the only one watchableOf can find. The
  // stable sort then puts it in frame order without reshuffling marks that share a frame.
  std::erase_if(replay.marks, [](const vx::ReplayMark& mark) { return mark.kind == kWatchMark; });
  replay.marks.push_back({watchable.startFrame, kWatchMark, 0});
  std::stable_sort(
      replay.marks.begin(), replay.marks.end(),
      [](const vx::ReplayMark& a, const vx::ReplayMark& b) { return a.frame < b.frame; });
  return replay;
}

std::optional<Watchable> ReplayKeeper::find(std::string_view request) {
  if (request == kWatchLastRun) {
    if (tally_.runs().empty()) return std::nullopt;
    return Watchable{recorder_.replay(), tally_.runs().back().startFrame};
  }
  const std::string_view name = request == kWatchMostStars         ? kMostStars
                                : request == kWatchBestDestruction ? kBestDestruction
                                                                   : std::string_view();
  if (name.empty() || !shelf_) return std::nullopt;
  std::optional<vx::Replay> kept = shelf_->load(name);
  if (!kept) return std::nullopt;
  return watchableOf(std::move(*kept));
}

}  // namespace game
