#include "frontend/headless/headless_runner.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>

#include "content/game_scene.h"
#include "content/run_start.h"
#include "frontend/autopilot/autopilot.h"
#include "frontend/headless/console.h"
#include "platform/data_folder.h"
#include "platform/world.h"

namespace headless {

namespace {
std::unique_ptr<vx::SettingsStore> openStore(const LaunchOptions& options, vx::Log& log) {
  if (options.memoryStore) return vx::SettingsStore::inMemory();
  return vx::SettingsStore::openFolder(
      options.dataDir ? *options.dataDir : vx::SettingsStore::defaultFolder(), log);
}
}  // namespace

HeadlessRunner::HeadlessRunner(const LaunchOptions& options)
    : frameTime_(options.frameTime), seed_(options.seed) {
  vx::WorldOptions worldOptions;
  worldOptions.seed = options.seed;
  worldOptions.settings = openStore(options, storeLog_);
  world_ = std::make_unique<vx::World>(std::move(worldOptions));
  // What the store said while opening (a damaged file set aside) belongs to the run's log.
  for (const vx::Log::Line& line : storeLog_.lines()) world_->log().write(line.level, line.text);
  game::registerScenes(*world_);
  world_->loadScene(game::kGameSceneIndex);
}

HeadlessRunner::~HeadlessRunner() = default;

int HeadlessRunner::run(std::istream& script, std::ostream& out, std::ostream& errors) {
  Console console(*world_, frameTime_);
  return console.runScript(script, out, errors) ? 0 : 1;
}

int HeadlessRunner::autoplay(float seconds, std::ostream& out) {
  // It starts from the menu, as a player does, and taps through to the first run.
  game::Autopilot pilot(*world_);
  const auto frames = static_cast<std::int64_t>(std::ceil(seconds / frameTime_ - 1e-4f));
  for (std::int64_t i = 0; i < frames && !world_->application().quitRequested; ++i) {
    pilot.drive();
    world_->frame(frameTime_);
  }
  out << "autoplay: " << seconds << " s, seed " << seed_ << "\n" << pilot.describeSummary();
  return 0;
}

int runHeadless(const LaunchOptions& options, std::ostream& out, std::ostream& errors) {
  if (options.dataDir) {
    if (const std::string unusable = vx::prepareDataFolder(*options.dataDir); !unusable.empty()) {
      errors << "vantraxis: --data-dir: " << unusable << '\n';
      return 2;
    }
  }
  if (options.autoplay) {
    HeadlessRunner runner(options);
    return runner.autoplay(options.seconds, out);
  }
  std::ifstream file;
  if (options.script != "-") {
    // A folder opens as a stream and reads as empty: it would run nothing and report success.
    std::error_code error;
    if (std::filesystem::is_directory(options.script, error)) {
      errors << "vantraxis: the script " << options.script << " is a folder, not a file\n";
      return 2;
    }
    file.open(options.script);
    if (!file) {
      errors << "vantraxis: cannot read the script " << options.script << '\n';
      return 2;
    }
  }
  HeadlessRunner runner(options);
  return runner.run(options.script == "-" ? std::cin : file, out, errors);
}

}  // namespace headless
