// The longest frame while another process holds the store's write lock: the game plays with the
// autopilot and its progress is flushed every few seconds, once with the store writing on the
// game's thread (waiting out the lock at every flush) and once with the background writer.
// Rounds alternate between the two. Run pinned: taskset -c 2
// build/release/bench/vx_store_lock_bench
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/game_scene.h"
#include "content/run_start.h"
#include "frontend/autopilot/autopilot.h"
#include "frontend/store_keeping/store_keeper.h"
#include "platform/log.h"
#include "platform/world.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr float kFrame = 1.0f / 60;
// Ten simulated seconds a play, run as fast as the machine allows rather than in real time.
constexpr int kFrames = 60 * 10;
// With 600 frames a play, flushes fall on frames 179, 359 and 539, so three frames can meet the
// lock.
constexpr int kFlushEvery = 60 * 3;
constexpr int kRounds = 3;

// A child that holds the write lock until it is killed.
pid_t holdWriteLock(const fs::path& file) {
  // The pipe carries one byte back from the child, so the parent goes on only once the child has
  // tried for the lock.
  int ready[2];
  if (pipe(ready) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    // IMMEDIATE takes the write lock at once; a plain BEGIN would wait for the first write and
    // hold nothing yet.
    const char held = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == 0;
    if (::write(ready[1], &held, 1) != 1) _exit(1);
    // The transaction is never committed. The lock goes when the process dies and the system drops
    // its file locks.
    for (;;) pause();
  }
  char held = 0;
  if (::read(ready[0], &held, 1) != 1 || !held) std::fprintf(stderr, "the lock was not taken\n");
  close(ready[0]);
  close(ready[1]);
  return pid;
}

struct Figures {
  double longestMs = 0;
  double medianMs = 0;
};

Figures play(bool background, const fs::path& folder) {
  // Each play starts from an empty folder, so no round inherits another's settings.
  fs::remove_all(folder);
  vx::Log storeLog;
  std::unique_ptr<vx::store_keeping::StoreKeeper> keeper;
  vx::WorldOptions options;
  if (background) {
    vx::store_keeping::StoreKeeper::Opened opened =
        vx::store_keeping::StoreKeeper::open(folder, storeLog);
    keeper = std::move(opened.keeper);
    options.settings = std::move(opened.store);
  } else {
    options.settings = vx::SettingsStore::openFolder(folder, storeLog);
  }
  std::vector<double> frames;
  {
    // The inner block destroys the world, and the settings moved into it, while the keeper outside
    // is still alive.
    vx::World world(std::move(options));
    game::registerScenes(world);
    world.loadScene(game::kGameSceneIndex);
    game::startRun(world, game::Controls::Tilt);
    game::Autopilot pilot(world);
    // Taken only after the store is open and the scene loaded, so the lock weighs on the timed
    // frames and not on the set-up.
    const pid_t holder = holdWriteLock(folder / "settings.db");
    for (int i = 0; i < kFrames; ++i) {
      const Clock::time_point start = Clock::now();
      pilot.drive();
      world.frame(kFrame);
      if (i % kFlushEvery == kFlushEvery - 1) {
        // The frame number differs at each flush, so there is a changed value to write.
        world.settings().setInt("benchFrame", i);
        world.settings().flush();
      }
      // Inside the timed span, so the background writer's cost on the game's thread counts too.
      if (keeper) keeper->tick(world.settings(), world.log());
      frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
  }
  std::sort(frames.begin(), frames.end());
  // The median is element 300 of 600 sorted times; three slow flushes hardly move it, while the
  // longest shows them.
  return {frames.back(), frames[frames.size() / 2]};
}

void summarise(const char* name, std::vector<double> longest) {
  std::sort(longest.begin(), longest.end());
  std::printf("%-22s longest frame over %d rounds: min %.1f ms, median %.1f ms, max %.1f ms\n",
              name, kRounds, longest.front(), longest[longest.size() / 2], longest.back());
}

}  // namespace

int main() {
  const fs::path folder = fs::temp_directory_path() / ("vx_store_lock_" + std::to_string(getpid()));
  std::vector<double> blocking, background;
  for (int round = 0; round < kRounds; ++round) {
    for (bool inBackground : {false, true}) {
      const Figures figures = play(inBackground, folder);
      (inBackground ? background : blocking).push_back(figures.longestMs);
      std::printf("round %d, %-22s longest %.1f ms, median %.2f ms\n", round + 1,
                  inBackground ? "background writer:" : "writes on the frame:", figures.longestMs,
                  figures.medianMs);
    }
  }
  summarise("writes on the frame:", blocking);
  summarise("background writer:", background);
  fs::remove_all(folder);
}
