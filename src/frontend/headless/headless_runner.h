// The game without a window: a world with a fixed frame time, a seeded random generator and the
// chosen settings store, the game scene loaded, and a console script driving it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "frontend/headless/options.h"
#include "frontend/store_keeping/store_keeper.h"
#include "platform/log.h"

namespace vx {
class ReplayRecorder;
class World;
}  // namespace vx

namespace headless {

class HeadlessRunner {
 public:
  explicit HeadlessRunner(const LaunchOptions& options);
  ~HeadlessRunner();
  HeadlessRunner(const HeadlessRunner&) = delete;
  HeadlessRunner& operator=(const HeadlessRunner&) = delete;

  vx::World& world() { return *world_; }
  // Set when another copy of the game owns the data folder: the runner must not be run.
  const std::string& folderInUse() const { return folderInUse_; }
  // Runs the script against the loaded game scene; the program's exit code (0, or 1 after a
  // wrong line, reported on `errors`).
  int run(std::istream& script, std::ostream& out, std::ostream& errors);
  // Lets the autopilot play from the menu on for `seconds`, then prints what happened.
  int autoplay(float seconds, std::ostream& out);
  // Writes what was played to the --record file; empty, or why it could not.
  std::string saveRecording();

 private:
  // The settings store reports to this log for as long as it lives, and the folder stays locked
  // until the store's last write: both outlive the world.
  vx::Log storeLog_;
  std::unique_ptr<vx::store_keeping::StoreKeeper> keeper_;
  std::string folderInUse_;
  std::unique_ptr<vx::World> world_;
  std::unique_ptr<vx::ReplayRecorder> recorder_;
  std::optional<std::filesystem::path> recordTo_;
  float frameTime_;
  std::uint64_t seed_;
};

// Runs the headless game as the command line asks; returns the exit code.
int runHeadless(const LaunchOptions& options, std::ostream& out, std::ostream& errors);

}  // namespace headless
