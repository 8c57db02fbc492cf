#include "frontend/headless/headless_runner.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/game_build.h"
#include "content/game_scene.h"
#include "content/run_start.h"
#include "frontend/autopilot/autopilot.h"
#include "frontend/headless/console.h"
#include "frontend/headless/script_input.h"
#include "frontend/replay/replay_check.h"
#include "frontend/replay/replay_file.h"
#include "frontend/store_keeping/exit_signals.h"
#include "platform/data_folder.h"
#include "platform/replay_recorder.h"
#include "platform/world.h"

namespace headless {

HeadlessRunner::HeadlessRunner(const LaunchOptions& options)
    : recordTo_(options.record), frameTime_(options.frameTime), seed_(options.seed) {
  vx::WorldOptions worldOptions;
  worldOptions.seed = options.seed;
  if (!options.memoryStore) {
    vx::store_keeping::StoreKeeper::Opened opened = vx::store_keeping::StoreKeeper::open(
        options.dataDir ? *options.dataDir : vx::SettingsStore::defaultFolder(), storeLog_);
    keeper_ = std::move(opened.keeper);
    worldOptions.settings = std::move(opened.store);
    folderInUse_ = opened.inUse;
  }
  world_ = std::make_unique<vx::World>(std::move(worldOptions));
  world_->adFill().policy = options.ads;
  // Warnings and errors reach the terminal as well as the log the console reads.
  world_->log().echoToStderr(vx::LogLevel::Warning);
  // What the store said while opening (a damaged file set aside) belongs to the run's log.
  for (const vx::Log::Line& line : storeLog_.lines()) world_->log().write(line.level, line.text);
  // Headless frames draw nothing; their drawing phase is where the store is looked after and a
  // signal to end is noticed.
  world_->setDrawHook([this](vx::World& world) {
    if (keeper_) keeper_->tick(world.settings(), world.log());
    if (vx::store_keeping::exitSignal() != 0) world.application().quit();
  });
  if (options.screen) {
    // As a phone reports it: a screen wider than tall is one held on its side.
    const auto [width, height] = *options.screen;
    world_->input().orientation =
        width > height ? vx::Orientation::LandscapeLeft : vx::Orientation::Portrait;
    world_->resizeScreen(width, height);
  }
  // A recording starts before the scene is built, from the store as it was opened.
  if (recordTo_) {
    recorder_ = std::make_unique<vx::ReplayRecorder>(*world_, seed_, std::string(game::kGameBuild),
                                                     frameTime_);
  }
  game::registerScenes(*world_);
  world_->loadScene(game::kGameSceneIndex);
}

HeadlessRunner::~HeadlessRunner() = default;

std::string HeadlessRunner::saveRecording() {
  if (!recorder_ || !recordTo_) return {};
  const std::string failed = game::writeReplayFile(*recordTo_, recorder_->replay());
  return failed.empty() ? std::string() : "--record: " + failed;
}

int HeadlessRunner::run(std::istream& script, std::ostream& out, std::ostream& errors) {
  Console console(*world_, frameTime_);
  return console.runScript(script, out, errors) ? 0 : 1;
}

int HeadlessRunner::autoplay(float seconds, std::ostream& out) {
  // It starts from the menu, as a player does, and taps through to the first run.
  game::Autopilot pilot(*world_);
  const auto frames = static_cast<std::int64_t>(std::ceil(seconds / frameTime_ - 1e-4f));
  std::int64_t played = 0;
  for (; played < frames && !world_->application().quitRequested; ++played) {
    pilot.drive();
    world_->frame(frameTime_);
  }
  // A signal or the game's own quit can end the play early: the summary covers what was played.
  const double playedSeconds =
      played == frames ? seconds : static_cast<double>(played) * static_cast<double>(frameTime_);
  out << "autoplay: " << playedSeconds << " s, seed " << seed_ << "\n" << pilot.describeSummary();
  return 0;
}

namespace {
int playReplay(const std::filesystem::path& file, bool verify, std::ostream& out,
               std::ostream& errors) {
  const vx::DecodedReplay read = game::readReplayFile(file);
  if (!read.ok()) {
    errors << "vantraxis: " << file.string() << " " << read.error << '\n';
    return 2;
  }
  const game::ReplayCheck check = game::checkReplay(read.replay);
  out << "replay: " << file.string() << '\n' << game::describeCheck(read.replay, check);
  return verify && !check.matches() ? 1 : 0;
}
}  // namespace

int runHeadless(const LaunchOptions& options, std::ostream& out, std::ostream& errors) {
  if (options.replay) return playReplay(*options.replay, options.verify, out, errors);
  if (options.dataDir) {
    if (const std::string unusable = vx::prepareDataFolder(*options.dataDir); !unusable.empty()) {
      errors << "vantraxis: --data-dir: " << unusable << '\n';
      return 2;
    }
  }
  std::unique_ptr<ScriptInput> script;
  if (!options.autoplay) {
    std::string error;
    script = ScriptInput::open(options.script, error);
    if (!script) {
      errors << "vantraxis: " << error << '\n';
      return 2;
    }
  }
  vx::store_keeping::catchExitSignals(true);
  if (script) {
    vx::store_keeping::endOnExitSignal(script->fd());
    script->answerTo(out);
  }
  HeadlessRunner runner(options);
  if (!runner.folderInUse().empty()) {
    errors << "vantraxis: " << runner.folderInUse() << '\n';
    return 1;
  }
  int code = options.autoplay ? runner.autoplay(options.seconds, out)
                              : runner.run(script->stream(), out, errors);
  if (const std::string failed = runner.saveRecording(); !failed.empty()) {
    errors << "vantraxis: " << failed << '\n';
    if (code == 0) code = 1;
  }
  const int signal = vx::store_keeping::exitSignal();
  return signal != 0 ? vx::store_keeping::exitCodeFor(signal) : code;
}

}  // namespace headless
