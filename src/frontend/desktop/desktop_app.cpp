/*
 * Builds the windowed game and runs it one picture at a time. create() prepares the world on a
 * second thread while the window opens, then joins the two and adds renderers, sound and any
 * replay. Each frame() polls the window, lets either the game or the watched replay advance, draws
 * it, swaps the buffers, and then updates the timing figures that steer the render scale and the
 * benchmark. world_ is the live game and viewer_, when set, takes its place for stepping and
 * drawing. exitCode_ collects failures along the way, and frame() returning false ends the
 * program's loop.
 */
#include "frontend/desktop/desktop_app.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <future>
#include <iomanip>
#include <random>
#include <sstream>
#include <thread>

#include "content/game_scene.h"
#include "content/resolution_switch.h"
#include "content/run_start.h"
#include "frontend/audio/audio_device.h"
#include "frontend/autopilot/autopilot.h"
#include "frontend/desktop/gl/screenshot.h"
#include "frontend/desktop/screen_orientation.h"
#include "frontend/desktop/window.h"
#include "frontend/replay/replay_file.h"
#include "frontend/replay/replay_keeper.h"
#include "frontend/replay/replay_viewer.h"
#include "frontend/screen/mesh_cache.h"
#include "frontend/screen/run_controls.h"
#include "frontend/screen/scene_renderer.h"
#include "frontend/screen/texture_cache.h"
#include "frontend/screen/ui_renderer.h"
#include "frontend/store_keeping/exit_signals.h"
#include "platform/world.h"

namespace vx::desktop {
namespace {

// Shaders compile and textures upload in the first frames; the benchmark leaves them out.
constexpr int kWarmUpFrames = 30;

// The value a share `p` of `values` lie at or below, the nearest one taken as it is.
double percentile(std::vector<float> values, double p) {
  // An empty list gives 0, since size() - 1 would wrap round. The index is cut down to a whole
  // number: 200 values at p = 0.99 give 0.99 * 199 = 197.01, so index 197. The list is a copy
  // because nth_element reorders it, while report() still needs the original order to tell which
  // frame was the longest.
  if (values.empty()) return 0;
  const auto at =
      values.begin() + static_cast<std::ptrdiff_t>(p * static_cast<double>(values.size() - 1));
  std::nth_element(values.begin(), at, values.end());
  return *at;
}

// Two 32-bit draws fill the upper and lower halves, and the clock is mixed in so that the seed
// still varies with time if the device repeats its numbers.
std::uint64_t freshSeed() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device() ^
         static_cast<std::uint64_t>(std::time(nullptr));
}

// Seconds and nanoseconds are joined into milliseconds: 2 s and 500,000 ns give 2000.5. Only the
// difference between two readings of the same clock is meaningful to the callers.
double cpuMs(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// saveWatched() builds its own name by replacing "screenshot" and ".png" in this one, so both must
// stay in the result: a missing one makes its replace() throw.
std::string timestampedName() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::ostringstream name;
  name << "screenshot-" << std::put_time(&local, "%Y%m%d-%H%M%S") << ".png";
  return name.str();
}

}  // namespace

// Sets only the options and the two streams; create() fills in the rest, so most pointers are null
// until it has run.
DesktopApp::DesktopApp(const screen::ScreenOptions& options, std::ostream& out,
                       std::ostream& errors)
    : options_(options), out_(out), errors_(errors) {}

// The recording is written first, while the replay keeper and the world still exist. Both steps
// allow for null, because create() can drop a half-built application. The members then go in
// reverse order of declaration, so the renderers are destroyed before the window and the world
// before the store keeper.
DesktopApp::~DesktopApp() {
  saveRecording();
  if (world_) world_->quitApplication();
}

// Runs on a worker thread, so it must not touch GL or the window. Whatever it makes is handed back
// in Prepared, and create() takes it over once the thread is done.
DesktopApp::Prepared DesktopApp::prepareGame(const screen::ScreenOptions& options,
                                             const std::filesystem::path& dataDir) {
  Prepared prepared;
  // Loaded ahead of the early return below, because the message about a folder in use is drawn
  // with these fonts too.
  prepared.fonts = screen::UiFonts::load();
  vx::WorldOptions worldOptions;
  worldOptions.seed = options.seed ? *options.seed : freshSeed();
  // Kept apart because worldOptions is moved into the world below, and the replay keeper needs the
  // same seed.
  const std::uint64_t seed = worldOptions.seed;
  // With a memory store no folder is opened: the keeper stays null, and the later code that uses
  // it checks for that.
  if (!options.memoryStore) {
    vx::store_keeping::StoreKeeper::Opened opened =
        vx::store_keeping::StoreKeeper::open(dataDir, *prepared.storeLog);
    prepared.keeper = std::move(opened.keeper);
    worldOptions.settings = std::move(opened.store);
    prepared.folderInUse = opened.inUse;
  }
  prepared.world = std::make_unique<vx::World>(std::move(worldOptions));
  vx::World& world = *prepared.world;
  // Echoing is switched on before the store's lines are copied over, so warnings raised while
  // opening the store, before there was a world, reach the terminal as well.
  world.log().echoToStderr(vx::LogLevel::Warning);
  for (const vx::Log::Line& line : prepared.storeLog->lines())
    world.log().write(line.level, line.text);
  // Leaves the world without a scene and replays null. frame() must therefore turn to
  // showFolderInUse() before it reaches any code that uses them.
  if (!prepared.folderInUse.empty()) return prepared;
  // Sized as the window is asked to be; a window that opens at another size (full screen, a
  // scaled monitor) resizes the loaded scene as a player's resize would.
  applyScreenSize(world, {options.width, options.height});
  world.input().controls = vx::DeviceControls::KeyboardMousePad;
  world.adFill().policy = options.ads;
  // Every run is recorded, from the scene's first object on; the best are kept beside the store.
  prepared.replays = std::make_unique<game::ReplayKeeper>(
      world, seed, static_cast<float>(screen::FrameClock::kStep),
      options.memoryStore ? nullptr : game::folderShelf(dataDir));
  // The scenes have to be registered before one can be loaded by its index.
  game::registerScenes(world);
  world.loadScene(game::kGameSceneIndex);
  return prepared;
}

// On failure it returns null, with the reason in *error. A data folder in use is not such a
// failure: the application is returned, able to show its message and then end.
std::unique_ptr<DesktopApp> DesktopApp::create(const screen::ScreenOptions& options,
                                               std::ostream& out, std::ostream& errors,
                                               std::string* error) {
  std::unique_ptr<DesktopApp> app(new DesktopApp(options, out, errors));
  app->dataDir_ = options.dataDir ? *options.dataDir : vx::SettingsStore::defaultFolder();
  // Everything that needs no GL (the fonts, the stored progress, the loaded menu) is made on
  // another core while the driver loads and the window opens, which takes the longest.
  std::future<Prepared> preparing =
      std::async(std::launch::async, &DesktopApp::prepareGame, options, app->dataDir_);
  WindowOptions windowOptions;
  windowOptions.width = options.width;
  windowOptions.height = options.height;
  windowOptions.fullscreen = options.fullscreen;
  // Waiting for the display would tie an unattended run, and a benchmark's figures, to the
  // monitor's refresh rate.
  windowOptions.vsync = !app->unattended();
  app->window_ = Window::open(windowOptions, error);
  // Waits for the worker even if no window opened, and rethrows here anything it threw.
  Prepared prepared = preparing.get();
  app->storeLog_ = std::move(prepared.storeLog);
  app->keeper_ = std::move(prepared.keeper);
  app->folderInUse_ = std::move(prepared.folderInUse);
  app->world_ = std::move(prepared.world);
  app->replays_ = std::move(prepared.replays);
  // Checked only after the world has been moved in, so that the destructor still tells it to quit
  // when there is no window.
  if (!app->window_) return nullptr;
  vx::World& world = *app->world_;

  app->textures_ = std::make_unique<screen::TextureCache>();
  app->meshes_ = std::make_unique<screen::MeshCache>(
      [&world](std::string_view line) { world.log().warning(line); });
  app->interface_ = screen::UiRenderer::create(*app->textures_, std::move(prepared.fonts), error);
  if (!app->interface_) return nullptr;
  // Returns before sound, screen size, autopilot and replay are set up; showFolderInUse() needs
  // none of them.
  if (!app->folderInUse_.empty()) {
    // Said in the window as well as on the terminal, which a player starting from a menu never
    // sees; the window closes by itself after a while and the program ends with an error.
    errors << "vantraxis: " << app->folderInUse_ << '\n';
    // The terminal line puts the message after a prefix, whereas in the window it stands alone and
    // starts with a capital.
    app->folderInUse_[0] = static_cast<char>(std::toupper(app->folderInUse_[0]));
    app->exitCode_ = 1;
    app->lastFrame_ = screen::FrameClock::Clock::now();
    return app;
  }
  // A given scale wins over the automatic one. If neither is asked for, an unattended run keeps
  // the defaults, Fixed at 1.
  if (options.renderScale) {
    app->renderScale_ = *options.renderScale;
  } else if (options.autoRenderScale) {
    app->scaleMode_ = ScaleMode::Auto;
  } else if (!app->unattended()) {
    // Unattended runs draw the same pictures every time unless asked otherwise.
    app->scaleMode_ = ScaleMode::AsStored;
  }

  if (!options.mute) {
    std::ostream* sink = &errors;
    app->audio_ = vx::AudioDevice::open(
        [sink](std::string_view line) { *sink << "vantraxis: " << line << '\n'; });
  }
  // Made even without a device, when it gets a null pointer, because frame() calls sound_ without
  // checking it.
  app->sound_ = std::make_unique<AudioBridge>(app->audio_.get());

  // The worker sized the scene for the requested window; it is sized again only if the real
  // framebuffer differs.
  app->screen_ = app->window_->framebufferSize();
  if (app->screen_ != glm::ivec2(options.width, options.height))
    applyScreenSize(world, app->screen_);
  if (options.play) game::startRun(world, options.controls);
  if (options.autopilot)
    app->autopilot_ = std::make_unique<game::Autopilot>(world, options.controls);
  // An unreadable replay makes the whole start fail. A readable one sets viewer_, so the first
  // frame() already shows it in place of the game.
  if (!options.replay.empty()) {
    vx::DecodedReplay read = game::readReplayFile(options.replay);
    if (!read.ok()) {
      *error = options.replay + " " + read.error;
      return nullptr;
    }
    app->viewer_ = std::make_unique<game::ReplayViewer>(game::watchableOf(std::move(read.replay)));
  }
  // Set last, so that the time spent starting up does not count as elapsed time in the first
  // frame.
  app->lastFrame_ = screen::FrameClock::Clock::now();
  return app;
}

// Cheap to call each frame, since a renderer once built is kept. A failure is reported, sets the
// exit code and makes frame() return false.
bool DesktopApp::sceneRendererReady() {
  if (scene_) return true;
  std::string error;
  scene_ = screen::SceneRenderer::create(*textures_, *meshes_, &error);
  if (scene_) return true;
  errors_ << "vantraxis: " << error << '\n';
  exitCode_ = 1;
  return false;
}

// Input is applied before the world steps, so the steps of this frame already act on it. Called
// only while no replay is being watched.
void DesktopApp::playFrame(const screen::WindowInput& in, const screen::Commands& commands,
                           double elapsed) {
  if (commands.shipInputX) screen::setShipInputX(*world_, *commands.shipInputX);
  const auto left = static_cast<std::size_t>(screen::MouseButton::Left);
  pointer_.update(*world_, in.mouse, in.mousePressed[left], in.mouseReleased[left],
                  glm::vec2(screen_));
  screen::applyMenuKeys(*world_, commands, focus_, glm::vec2(screen_));
  if (commands.pauseForFocus) screen::pauseIfRunning(*world_);
  // A paused game or one in the background may be closed without warning (a logout, a laptop
  // that runs flat): what was played so far is saved before that.
  const bool paused = screen::runPaused(*world_);
  // A pause flushes once, on the frame it begins, and not on each paused frame; wasPaused_
  // remembers the previous state for this.
  if (in.focusLost || (paused && !wasPaused_)) world_->settings().flush();
  wasPaused_ = paused;
  if (commands.bomb) screen::dropBomb(*world_);
  if (commands.toggleFullscreen) window_->toggleFullscreen();
  if (autopilot_) autopilot_->drive();

  // Unattended runs step exactly once a frame, so the same seed gives the same pictures.
  const int steps = unattended() ? 1 : clock_.stepsFor(elapsed);
  // One picture may cover several fixed steps. The tilt toward the cursor is set again for each of
  // them, and the recorder is called after each, so that it follows the world step by step rather
  // than picture by picture.
  for (int i = 0; i < steps; ++i) {
    if (commands.cursorTrackX) screen::tiltShipToward(*world_, *commands.cursorTrackX);
    world_->frame(static_cast<float>(screen::FrameClock::kStep));
    replays_->afterFrame(*world_);
  }
  // Comes after the steps, so a replay asked for during them is already on screen in this frame's
  // picture.
  takeReplayRequest();
}

// The request is a reference into the world's own state. It is cleared after the lookup has used
// it and before either outcome, so each request is answered once.
void DesktopApp::takeReplayRequest() {
  std::string& request = world_->application().replayRequest;
  if (request.empty()) return;
  std::optional<game::Watchable> found = replays_->find(request);
  request.clear();
  if (!found) {
    shotNotice_.note("No run kept to watch yet", secondsSince(screen::FrameClock::Clock::now()));
    return;
  }
  viewer_ = std::make_unique<game::ReplayViewer>(std::move(*found));
}

// Runs before the replay advances in the same frame. leave() only asks the viewer to end; frame()
// destroys it once done() is true.
void DesktopApp::steerWatching(const screen::WindowInput& in) {
  const auto left = static_cast<std::size_t>(screen::MouseButton::Left);
  const glm::vec2 screen(screen_);
  bool keyed = false;
  for (std::size_t k = 0; k < in.keyPressed.size(); ++k) {
    // Full screen and screenshots work while watching; any other key leaves.
    const bool ownKey = k == static_cast<std::size_t>(screen::Key::F11) ||
                        k == static_cast<std::size_t>(screen::Key::F12);
    keyed |= in.keyPressed[k] && !ownKey;
  }
  const bool onBanner =
      screen::WidgetPointer::target(viewer_->banner(), in.mouse, screen) != nullptr;
  // A left press on a banner widget is passed on to the banner below; a press elsewhere leaves and
  // returns, so the banner does not see it.
  if (keyed || (in.mousePressed[left] && !onBanner)) {
    viewer_->leave();
    return;
  }
  bannerPointer_.update(viewer_->banner(), in.mouse, in.mousePressed[left], in.mouseReleased[left],
                        screen);
}

void DesktopApp::saveWatched() {
  // Beside the screenshots, named the same way.
  std::string name = timestampedName();
  // The lengths 10 and 4 are those of "screenshot" and ".png", so the time stamp between them
  // stays as it was.
  name.replace(name.find("screenshot"), 10, "replay");
  name.replace(name.rfind(".png"), 4, ".vxr");
  const double now = secondsSince(screen::FrameClock::Clock::now());
  // writeReplayFile() returns an error text, so an empty result means the file was written.
  if (game::writeReplayFile(dataDir_ / name, viewer_->shareable()).empty()) {
    shotNotice_.note("Replay saved: " + name, now);
  } else {
    shotNotice_.note("The replay could not be saved", now);
  }
}

// Called from the destructor, so it covers the whole session however the program's loop ended.
// There is no replay keeper if the data folder was in use or the start failed early.
void DesktopApp::saveRecording() {
  if (options_.record.empty() || !replays_) return;
  if (const std::string failed = game::writeReplayFile(options_.record, replays_->session());
      !failed.empty())
    errors_ << "vantraxis: --record: " << failed << '\n';
}

// The two CPU clocks are read at the start and again after the swap: one for this thread, one for
// the whole process. Their differences feed the busiest and longest frame figures.
bool DesktopApp::frame() {
  const auto start = screen::FrameClock::Clock::now();
  const double cpuAtStart = cpuMs(CLOCK_THREAD_CPUTIME_ID);
  const double allCpuAtStart = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
  const double elapsed = std::chrono::duration<double>(start - lastFrame_).count();
  lastFrame_ = start;

  window_->pollEvents();
  // Has to come before the rest: in this state there is no scene, sound or replay keeper for the
  // code below to use.
  if (!folderInUse_.empty()) return showFolderInUse(start);
  // The signal is looked at once per frame, here, so the program ends through the normal path with
  // its report, and the destructor still runs.
  if (const int signal = vx::store_keeping::exitSignal(); signal != 0) {
    exitCode_ = vx::store_keeping::exitCodeFor(signal);
    report();
    return false;
  }
  if (window_->shouldClose() || world_->application().quitRequested) {
    report();
    return false;
  }
  const glm::ivec2 framebuffer = window_->framebufferSize();
  // A size with a zero side is ignored, so screen_ keeps the last usable size.
  if (framebuffer != screen_ && framebuffer.x > 0 && framebuffer.y > 0) {
    // What the frames' clock learnt of the old number of pixels no longer holds.
    dynamicResolution_.reset();
    screen_ = framebuffer;
    applyScreenSize(*world_, framebuffer);
  }

  const screen::WindowInput& in = window_->input();
  if (viewer_) steerWatching(in);
  // While a replay is watched the game stands still, and what the keys do goes nowhere.
  vx::Input aside;
  const screen::Commands commands =
      mapper_.apply(in, screen_, screen::runControls(*world_), viewer_ ? aside : world_->input());
  if (viewer_) {
    // An unattended run advances a replay by one step per frame, as it does the game, so its
    // pictures do not depend on the machine's speed.
    viewer_->advance(unattended() ? 1 : clock_.stepsFor(elapsed));
    if (viewer_->takeSave()) saveWatched();
  } else {
    playFrame(in, commands, elapsed);
  }
  // Dropped before the sound update and the drawing, so in the frame in which a replay ends the
  // game is heard and drawn again.
  if (viewer_ && viewer_->done()) viewer_.reset();
  if (!viewer_) sound_->update(*world_);
  if (keeper_) keeper_->tick(world_->settings(), world_->log());

  // The count starts at 1 for the first frame. Benchmark figures take in frames above
  // kWarmUpFrames, so a run of 130 frames counts 100 of them, from frame 31 on.
  ++framesRun_;
  if (framesRun_ == kWarmUpFrames) measuredFrom_ = screen::FrameClock::Clock::now();
  const bool minimised = screen_.x <= 0 || screen_.y <= 0;
  const bool finished = options_.frames > 0 && framesRun_ >= options_.frames;
  // The first frame shows the interface alone: the software driver compiles each pipeline the
  // scene needs on first use, a fifth of a second in all, and the player sees the menu first.
  const bool interfaceOnly = framesRun_ == 1 && !finished;
  // Its programs are built when the scene is first drawn, after the first picture.
  if (!minimised && !interfaceOnly && !sceneRendererReady()) return false;
  if (!minimised) render(screen_, framesRun_ > kWarmUpFrames, interfaceOnly);
  // Taken between drawing and swapping, because the back buffer's contents are undefined after a
  // swap.
  if (commands.screenshot && !minimised) {
    const std::filesystem::path path = dataDir_ / timestampedName();
    const double now = secondsSince(start);
    if (saveScreenshot(path, screen_)) {
      shotNotice_.saved(path.filename().string(), now);
    } else {
      shotNotice_.failed(now);
    }
  }
  if (finished && !options_.screenshot.empty()) saveScreenshot(options_.screenshot, screen_);
  window_->swapBuffers();
  const auto shown = screen::FrameClock::Clock::now();
  // The first entry belongs to frame kWarmUpFrames + 1, which is how report() turns a position in
  // this list back into a frame number.
  if (framesRun_ > kWarmUpFrames && options_.benchmark) {
    stats_.shownIntervalsMs.push_back(
        std::chrono::duration<float, std::milli>(shown - lastShown_).count());
  }
  const bool following =
      scaleMode_ == ScaleMode::Auto ||
      (scaleMode_ == ScaleMode::AsStored && game::autoResolutionOn(world_->settings()));
  // The order of the tests matters. The first frame has no earlier picture to measure from. From
  // the second on, frameShown() gets each interval, warm-up included, and only then does the last
  // test keep warm-up changes out of the count.
  if (following && framesRun_ > 1 &&
      dynamicResolution_.frameShown(
          std::chrono::duration<float, std::milli>(shown - lastShown_).count()) &&
      framesRun_ > kWarmUpFrames) {
    ++stats_.scaleChanges;
  }
  // Must follow both uses of the previous value above.
  lastShown_ = shown;
  const double cpu = cpuMs(CLOCK_THREAD_CPUTIME_ID) - cpuAtStart;
  if (framesRun_ > kWarmUpFrames && cpu > stats_.busiestFrameCpuMs) {
    stats_.busiestFrameCpuMs = cpu;
    stats_.busiestFrame = framesRun_;
  }
  const double wallMs = std::chrono::duration<double, std::milli>(shown - start).count();
  if (framesRun_ > kWarmUpFrames && wallMs > stats_.longestFrameMs) {
    stats_.longestFrameMs = wallMs;
    stats_.longestFrame = framesRun_;
    // Sums the CPU time of all threads, so it can exceed the frame's wall time when several worked
    // at once.
    stats_.longestFrameCpuMs = cpuMs(CLOCK_PROCESS_CPUTIME_ID) - allCpuAtStart;
  }
  // Once the first picture shows, the rest of what the renderers can draw is prepared.
  if (framesRun_ == 1 && !minimised && !prepareRenderers()) return false;
  textures_->collect();
  if (finished) {
    report();
    return false;
  }
  // Unattended runs skip the wait and go as fast as they can.
  if (!unattended())
    std::this_thread::sleep_until(clock_.nextFrame(start, world_->time().targetFrameRate));
  return true;
}

// The drawing is the same whether or not the frame is counted; counted only decides if its numbers
// enter the statistics.
void DesktopApp::render(glm::ivec2 framebuffer, bool counted, bool interfaceOnly) {
  // A replay being watched is drawn in the game's place, its banner over it.
  vx::World& shown = viewer_ ? viewer_->shown() : *world_;
  // Stays at its defaults when only the interface is drawn.
  screen::SceneStats scene;
  if (interfaceOnly) {
    glViewport(0, 0, framebuffer.x, framebuffer.y);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  } else {
    const float scale = sceneScale();
    scene = scaledScene_.draw(*scene_, shown, framebuffer, scale);
    if (counted) ++stats_.framesAtScale[scale];
  }
  // A store that stopped saving matters more than a screenshot taken.
  std::string_view notice = keeper_ ? std::string_view(keeper_->notice()) : std::string_view();
  // The screenshot and replay notices appear only while the store keeper has nothing to say.
  if (notice.empty()) notice = shotNotice_.text(secondsSince(screen::FrameClock::Clock::now()));
  int interfaceCalls = 0;
  // Two passes: the replayed world first, without pointer or focus, then the banner over it. The
  // notice goes with the second pass, so it is drawn once and on top.
  if (viewer_) {
    interfaceCalls = interface_->draw(shown, framebuffer, screen::WidgetPointer(), nullptr, {});
    interfaceCalls +=
        interface_->draw(viewer_->banner(), framebuffer, bannerPointer_, nullptr, notice);
  } else {
    interfaceCalls = interface_->draw(*world_, framebuffer, pointer_, focus_.shown(), notice);
  }
  if (!counted) return;
  ++stats_.frames;
  stats_.drawCalls += scene.drawCalls + interfaceCalls;
  stats_.sceneDrawCalls += scene.drawCalls;
  stats_.meshes += scene.meshes;
  stats_.sprites += scene.sprites;
}

// Asked anew for each picture. In AsStored mode the setting is read each time, so a change in the
// settings screen takes effect with the next picture drawn.
float DesktopApp::sceneScale() const {
  switch (scaleMode_) {
    case ScaleMode::Fixed:
      return renderScale_;
    case ScaleMode::Auto:
      return dynamicResolution_.scale();
    case ScaleMode::AsStored:
      return game::autoResolutionOn(world_->settings()) ? dynamicResolution_.scale() : 1.0f;
  }
  return 1.0f;
}

// Called once, after the first picture has been swapped in. That frame drew the interface alone,
// so the scene renderer is normally built here.
bool DesktopApp::prepareRenderers() {
  if (!sceneRendererReady()) return false;
  // In a corner of the back buffer, cleared after: the next frame covers it whole anyway.
  glViewport(0, 0, 4, 4);
  scene_->prepare();
  glViewport(0, 0, screen_.x, screen_.y);
  interface_->prepare(screen_);
  // glClear leaves the depth buffer untouched while depth writes are off, so they are turned on
  // first.
  glDepthMask(GL_TRUE);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  return true;
}

// Stands in for the whole of frame(): the world is not stepped. It ends after the requested number
// of frames or, without such a number, after eight seconds. The exit code stays at the 1 that
// create() set.
bool DesktopApp::showFolderInUse(screen::FrameClock::Clock::time_point start) {
  constexpr std::chrono::seconds kShownFor{8};
  ++framesRun_;
  const bool finished =
      options_.frames > 0 ? framesRun_ >= options_.frames : start - shownSince_ >= kShownFor;
  if (window_->shouldClose() || vx::store_keeping::exitSignal() != 0) return false;
  const glm::ivec2 framebuffer = window_->framebufferSize();
  glViewport(0, 0, framebuffer.x, framebuffer.y);
  glClearColor(0.05f, 0.05f, 0.1f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  interface_->draw(*world_, framebuffer, pointer_, nullptr, folderInUse_);
  if (finished && !options_.screenshot.empty()) saveScreenshot(options_.screenshot, framebuffer);
  window_->swapBuffers();
  // Tested after the swap, so the last frame is still shown and can be saved as the screenshot.
  if (finished) return false;
  // About 20 pictures a second are enough for a message that does not move.
  std::this_thread::sleep_until(start + std::chrono::milliseconds(50));
  return true;
}

double DesktopApp::secondsSince(screen::FrameClock::Clock::time_point moment) const {
  return std::chrono::duration<double>(moment - startedAt_).count();
}

bool DesktopApp::saveScreenshot(const std::filesystem::path& path, glm::ivec2 framebuffer) {
  std::error_code ignored;
  // An error here is ignored because a folder that could not be made shows up as a failed save
  // below, which is reported.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
  std::string error;
  // Needs its full name: inside the class the plain name finds this member function instead of the
  // free one.
  if (vx::desktop::saveScreenshot(path.string(), framebuffer.x, framebuffer.y, &error)) {
    out_ << "vantraxis: saved " << path.string() << '\n';
    return true;
  }
  errors_ << "vantraxis: cannot save the screenshot: " << error << '\n';
  exitCode_ = 1;
  return false;
}

// Prints nothing unless a frame after the warm-up was counted, so a benchmark of 20 frames stays
// silent. The same check keeps the divisions by the frame count away from zero.
void DesktopApp::report() {
  if (!options_.benchmark || stats_.frames == 0) return;
  const double seconds =
      std::chrono::duration<double>(screen::FrameClock::Clock::now() - measuredFrom_).count();
  const double frames = stats_.frames;
  const std::vector<float>& shown = stats_.shownIntervalsMs;
  const auto longestShown = std::max_element(shown.begin(), shown.end());
  out_ << std::fixed << std::setprecision(1) << "frames " << stats_.frames << " at " << screen_.x
       << "x" << screen_.y << " in " << seconds << " s: " << frames / seconds << " fps; per frame "
       << static_cast<double>(stats_.drawCalls) / frames << " draw calls (scene "
       << static_cast<double>(stats_.sceneDrawCalls) / frames << "), "
       << static_cast<double>(stats_.meshes) / frames << " meshes, "
       << static_cast<double>(stats_.sprites) / frames << " sprites; busiest frame "
       << stats_.busiestFrame << " with " << stats_.busiestFrameCpuMs
       << " ms of main-thread CPU; longest frame " << stats_.longestFrame << " with "
       << stats_.longestFrameMs << " ms, " << stats_.longestFrameCpuMs
       << " ms of CPU over all threads; pictures shown " << percentile(shown, 0.99)
       << " ms apart at the 99th percentile, "
       << (longestShown == shown.end() ? 0.0f : *longestShown) << " ms at most (frame "
       << kWarmUpFrames + 1 + (longestShown - shown.begin()) << "); render scale ";
  if (scaleMode_ == ScaleMode::Fixed) {
    out_ << std::setprecision(2) << renderScale_;
  } else {
    out_ << "auto (" << std::setprecision(2);
    const char* between = "";
    // The map is sorted by rising scale; walking it backwards lists the sharpest scale first.
    for (auto at = stats_.framesAtScale.rbegin(); at != stats_.framesAtScale.rend(); ++at) {
      out_ << between << at->first << " for " << at->second << " frames";
      between = ", ";
    }
    out_ << "; " << stats_.scaleChanges << " changes)";
  }
  out_ << '\n';
}

}  // namespace vx::desktop
