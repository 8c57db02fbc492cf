/*
 * Runs the game in a browser page, one frame() call for each picture. create() builds the canvas,
 * store, world, renderers and sound, then loads the scene. A frame fits the screen and goes one of
 * two ways: while a replay is watched, the viewer gets the input and the player's own world stands
 * still; otherwise the input goes to the world, fixed steps run, and sound, saving and notices
 * follow. Both ways end in drawPicture(), which uses one canvas or two depending on the scale.
 * Notices and page offers are sent on a change, tracked by the values last told.
 */
#include "frontend/web/page_app.h"

#include <GLES3/gl3.h>
#include <emscripten/emscripten.h>

#include <algorithm>
#include <ctime>
#include <random>

#include "content/game_scene.h"
#include "content/resolution_switch.h"
#include "content/run_start.h"
#include "frontend/audio/audio_device.h"
#include "frontend/autopilot/autopilot.h"
#include "frontend/replay/replay_keeper.h"
#include "frontend/replay/replay_viewer.h"
#include "frontend/screen/gl/scene_target.h"
#include "frontend/screen/mesh_cache.h"
#include "frontend/screen/run_controls.h"
#include "frontend/screen/scene_renderer.h"
#include "frontend/screen/texture_cache.h"
#include "frontend/screen/ui_renderer.h"
#include "frontend/web/fullscreen_spot.h"
#include "frontend/web/page_replays.h"
#include "frontend/web/page_shell.h"
#include "frontend/web/page_store.h"
#include "frontend/web/page_vibration.h"
#include "frontend/web/tab_claim.h"
#include "platform/object.h"
#include "platform/replay_format.h"
#include "platform/world.h"

namespace vx::web {
namespace {

// Two 32-bit draws fill the upper and lower halves; the clock is mixed in as well, so the seed
// does not rest on the device alone.
std::uint64_t freshSeed() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device() ^
         static_cast<std::uint64_t>(std::time(nullptr));
}

double secondsNow() { return emscripten_get_now() / 1000.0; }

}  // namespace

PageApp::~PageApp() {
  // Runs while the other members still exist. The world is null when create() gave up at the
  // canvas.
  if (world_) world_->quitApplication();
}

// On failure the half-built app is destroyed on return, so the destructor has to cope with members
// that were not set yet.
std::unique_ptr<PageApp> PageApp::create(const screen::ScreenOptions& options, std::string* error) {
  std::unique_ptr<PageApp> app(new PageApp());
  app->canvas_ = Canvas::create("#canvas", false, error);
  if (!app->canvas_) return nullptr;

  vx::WorldOptions worldOptions;
  worldOptions.seed = options.seed ? *options.seed : freshSeed();
  // Copied out because the options are moved into the world below, while the replay keeper needs
  // the same seed later.
  const std::uint64_t seed = worldOptions.seed;
  claimTab();
  app->store_ = std::make_unique<PageStore>(app->storeLog_, secondsNow());
  worldOptions.settings = app->store_->takeStore();
  app->world_ = std::make_unique<vx::World>(std::move(worldOptions));
  vx::World& world = *app->world_;
  world.log().echoToStderr(vx::LogLevel::Warning);
  // The store is opened before there is a world to log to, so its lines were gathered in storeLog_
  // and are passed on here.
  for (const vx::Log::Line& line : app->storeLog_.lines()) world.log().write(line.level, line.text);

  app->textures_ = std::make_unique<screen::TextureCache>();
  app->meshes_ = std::make_unique<screen::MeshCache>(
      [&world](std::string_view line) { world.log().warning(line); });
  app->scene_ = screen::SceneRenderer::create(*app->textures_, *app->meshes_, error);
  if (!app->scene_) return nullptr;
  app->interface_ = screen::UiRenderer::create(*app->textures_, error);
  if (!app->interface_) return nullptr;
  app->fixedScale_ = options.renderScale;
  app->alwaysAuto_ = options.autoRenderScale;

  if (!options.mute) {
    vx::World* logTo = &world;
    app->audio_ =
        vx::AudioDevice::open([logTo](std::string_view line) { logTo->log().info(line); });
  }
  // Made even when muted or without a device, with a null pointer then, so frame() can update it
  // unconditionally.
  app->sound_ = std::make_unique<AudioBridge>(app->audio_.get());

  // A plain pointer is enough for the callbacks: the app is on the heap, and handing on the
  // unique_ptr does not change its address.
  PageApp* self = app.get();
  app->input_.onGesture([self](glm::vec2 at) { self->tapped(at); });
  app->input_.onFullscreenKey([] { toggleFullscreen(); });

  // The screen's size and orientation first: the scene sizes its labels and places its widgets
  // by them.
  app->fitScreen();
  world.adFill().policy = options.ads;
  world.input().controls =
      hasTouchScreen() ? vx::DeviceControls::Touch : vx::DeviceControls::KeyboardMousePad;
  world.haptics().setBackend(openPageVibration());
  // A page cannot close its own tab: the menu offers no EXIT that would do nothing.
  world.application().canQuit = false;
  // Every run is recorded, from the scene's first object on (with what the page stated about
  // itself above); the best are kept in the browser.
  app->replays_ = std::make_unique<game::ReplayKeeper>(
      world, seed, static_cast<float>(screen::FrameClock::kStep), pageShelf());
  exposeReplays([self] { return self->replays_->session(); },
                [self] { return self->viewer_ != nullptr; });
  // The scenes must be registered before one is loaded by its index, and a run is started only in
  // a loaded scene.
  game::registerScenes(world);
  world.loadScene(game::kGameSceneIndex);
  if (options.play) game::startRun(world, options.controls);
  if (options.autopilot)
    app->autopilot_ = std::make_unique<game::Autopilot>(world, options.controls);
  // Taken last, so the time spent loading does not count as elapsed time in the first frame.
  app->lastFrame_ = screen::FrameClock::Clock::now();
  return app;
}

// Called on every frame, and returns early unless the size, angle or insets changed. An empty
// canvas leaves the last good values in place, so screen_ is not overwritten with zeros.
void PageApp::fitScreen() {
  const glm::ivec2 size = canvas_->fit();
  const int angle = Canvas::screenAngle();
  if (size.x <= 0 || size.y <= 0) return;
  const glm::vec4 sides = canvas_->safeInsets();
  const vx::SafeInsets insets{sides.x, sides.y, sides.z, sides.w};
  vx::Input& engine = world_->input();
  if (size == screen_ && angle == screenAngle_ && insets == engine.safeInsets) return;
  // Another number of pixels: what the frames' clock learnt of the old one no longer holds.
  if (size != screen_) dynamicResolution_.reset();
  screen_ = size;
  screenAngle_ = angle;
  input_.setScale({canvas_->pixelRatio(), size.y});
  // Orientation and insets are set before resizeScreen(), so whatever lays itself out on the
  // resize reads the new values.
  engine.orientation = orientationFor(size.x, size.y, angle);
  // The widgets keep clear of a notch and the home indicator; the 3D picture fills the screen.
  engine.safeInsets = insets;
  world_->resizeScreen(size.x, size.y);
}

void PageApp::tapped(glm::vec2 at) {
  wakeSound();
  // The browser lets a page ask for the motion sensor only while it handles the tap itself, so
  // the TILT choice asks here, before the game's frame has seen the tap.
  const vx::Object* target = screen::WidgetPointer::target(*world_, at, glm::vec2(screen_));
  if (target && target->name() == "TiltButton") askForMotion();
}

// Each finger has a widget pointer of its own, made at its first touch and dropped when it lifts
// or is cancelled, so several can hold widgets at once.
void PageApp::feedFingers() {
  vx::Input& engine = world_->input();
  // The mouse is touch 0 (the desktop's mapping); fingers follow from 1.
  for (vx::Touch touch : input_.takeTouches()) {
    // Touches count y from the bottom, widgets from the top: on a screen 800 high, y 100 becomes
    // 700.
    const glm::vec2 fromTop{touch.position.x, static_cast<float>(screen_.y) - touch.position.y};
    screen::WidgetPointer& pointer = fingers_[touch.id];
    switch (touch.phase) {
      case vx::TouchPhase::Began:
        pointer.update(*world_, fromTop, true, false, glm::vec2(screen_));
        break;
      case vx::TouchPhase::Ended:
        pointer.update(*world_, fromTop, false, true, glm::vec2(screen_));
        fingers_.erase(touch.id);
        break;
      case vx::TouchPhase::Canceled:
        // Let go away from every widget: the held one hears the release, nothing is clicked.
        pointer.update(*world_, glm::vec2(-1.0f), false, true, glm::vec2(screen_));
        fingers_.erase(touch.id);
        break;
      default:
        pointer.update(*world_, fromTop, false, false, glm::vec2(screen_));
        break;
    }
    // Shifted only after fingers_ was used: the first finger is filed under 0 there, while the
    // world sees it as 1.
    touch.id += 1;
    engine.touches.push_back(touch);
  }
}

// An opened file goes before a request from the menu, which stays in place for a later frame.
// Neither is looked at while a viewer is open.
void PageApp::startWatching() {
  if (std::optional<std::vector<std::uint8_t>> file = takeOpenedReplayFile()) {
    vx::DecodedReplay read = vx::decodeReplay(*file);
    if (!read.ok()) {
      showNotice("That file " + read.error);
      return;
    }
    viewer_ = std::make_unique<game::ReplayViewer>(game::watchableOf(std::move(read.replay)), true);
    return;
  }
  std::string& request = world_->application().replayRequest;
  if (request.empty()) return;
  std::optional<game::Watchable> found = replays_->find(request);
  // Cleared before the result is checked; a request that finds nothing would otherwise raise its
  // notice again on every frame.
  request.clear();
  if (!found) {
    showNotice("No run kept to watch yet");
    return;
  }
  viewer_ = std::make_unique<game::ReplayViewer>(std::move(*found), true);
}

// Any key, or a press away from the banner, ends the watching; other input works the banner.
void PageApp::steerWatching(const screen::WindowInput& in) {
  const glm::vec2 screen(screen_);
  const auto left = static_cast<std::size_t>(screen::MouseButton::Left);
  bool leave = std::find(in.keyPressed.begin(), in.keyPressed.end(), true) != in.keyPressed.end();
  bool pressed = in.mousePressed[left], released = in.mouseReleased[left];
  glm::vec2 at = in.mouse;
  // A finger works the banner as the mouse does.
  for (const vx::Touch& touch : input_.takeTouches()) {
    at = {touch.position.x, static_cast<float>(screen_.y) - touch.position.y};
    pressed |= touch.phase == vx::TouchPhase::Began;
    released |= touch.phase == vx::TouchPhase::Ended || touch.phase == vx::TouchPhase::Canceled;
  }
  if (pressed && !screen::WidgetPointer::target(viewer_->banner(), at, screen)) leave = true;
  if (leave) {
    viewer_->leave();
    return;
  }
  bannerPointer_.update(viewer_->banner(), at, pressed, released, screen);
}

void PageApp::frame() {
  const auto start = screen::FrameClock::Clock::now();
  const double elapsed = std::chrono::duration<double>(start - lastFrame_).count();
  lastFrame_ = start;
  // The browser calls each frame as the last one is shown: the time between the calls is the
  // time between pictures.
  if (framesDrawn_ > 1 && followingFrames() &&
      dynamicResolution_.frameShown(static_cast<float>(elapsed * 1000.0)))
    ++scaleChanges_;
  fitScreen();
  if (!viewer_) startWatching();
  if (viewer_) {
    steerWatching(input_.takeWindowInput());
    viewer_->advance(clock_.stepsFor(elapsed));
    if (viewer_->takeSave()) offerReplayFile(viewer_->shareable(), false);
    if (viewer_->takeShare()) offerReplayFile(viewer_->shareable(), true);
    // Replays are drawn at full scale, so this way does not use the interface's own canvas.
    drawPicture(viewer_->shown(), 1.0f, [this](screen::UiRenderer& ui) {
      ui.draw(viewer_->shown(), screen_, screen::WidgetPointer());
      ui.draw(viewer_->banner(), screen_, bannerPointer_);
    });
    // Dropped only after drawing, which still reads the viewer's world. lastFrame_ moved on
    // throughout, so the game does not have to catch up on the time spent watching.
    if (viewer_->done()) viewer_.reset();
    return;
  }

  const screen::WindowInput in = input_.takeWindowInput();
  vx::World& world = *world_;
  const game::Controls mode = screen::runControls(world);
  const screen::Commands commands = mapper_.apply(in, screen_, mode, world.input());
  if (commands.shipInputX) screen::setShipInputX(world, *commands.shipInputX);
  // Steering from keys or other window input overrides the sensor for as long as it is not zero.
  const bool sensorTilts =
      mode == game::Controls::Tilt && input_.motion() && screen::steeringFrom(in) == 0.0f;
  if (sensorTilts) {
    // In steps of 1/4096 g, far finer than a phone's sensor tells apart: a replay keeps such a
    // tilt in a byte or two a frame instead of twelve.
    const vx::Vec3 tilt = tiltAcceleration(*input_.motion(), screenAngle_, motionReportsGravity());
    // For example 0.3 * 4096 = 1228.8 rounds to 1229, which is stored as about 0.30005.
    world.input().acceleration = glm::round(tilt * 4096.0f) / 4096.0f;
  }
  const auto left = static_cast<std::size_t>(screen::MouseButton::Left);
  mouse_.update(world, in.mouse, in.mousePressed[left], in.mouseReleased[left], glm::vec2(screen_));
  feedFingers();
  screen::applyMenuKeys(world, commands, focus_, glm::vec2(screen_));
  if (commands.pauseForFocus) screen::pauseIfRunning(world);
  if (commands.bomb) screen::dropBomb(world);
  // The autopilot replaces the tilt handling, so its runs bring up no notices about the sensor.
  if (autopilot_) {
    autopilot_->drive();
  } else if (auto notice = tilt_.update(world, secondsNow(), input_.motion().has_value(),
                                        motionLeave() == MotionLeave::Denied)) {
    showNotice(*notice);
  }

  // The world moves in steps of equal length whatever the screen's rate; the elapsed time decides
  // only how many are run.
  const int steps = clock_.stepsFor(elapsed);
  for (int i = 0; i < steps; ++i) {
    // Without a sensor the mouse tilts: the ship heads for the place under the cursor.
    if (commands.cursorTrackX && !sensorTilts)
      screen::tiltShipToward(world, *commands.cursorTrackX);
    world.frame(static_cast<float>(screen::FrameClock::kStep));
    // Called after every step and not once a frame, so the recording follows the steps the world
    // really took.
    replays_->afterFrame(world);
  }
  sound_->update(world);

  // The claim to save can come back: the tab holding it closed or reloaded.
  if (const bool later = laterTab(); later != toldLaterTab_) {
    toldLaterTab_ = later;
    if (later) {
      showNotice("The game is open in another tab: what happens here is not saved");
      world.log().warning("another tab of the game holds the progress; this one does not save");
    } else {
      showNotice("");
      world.log().info("the other tab of the game has gone; this one saves again");
    }
  }
  const double now = secondsNow();
  store_->tick(world.settings(), world.log(), now);
  if (std::string notice = store_->notice(now); notice != storeNotice_) {
    storeNotice_ = std::move(notice);
    showStoreNotice(storeNotice_);
  }

  const bool inMenus = !screen::runGoing(world);
  // In CSS pixels, as the page places it.
  const float ratio = static_cast<float>(canvas_->pixelRatio());
  // The search works in screen pixels, so the side and margin are multiplied by the ratio and the
  // result divided by it: at ratio 3, a top of 90 becomes 30. During a run the search is skipped.
  const float fullscreenAt =
      inMenus ? fullscreenTop(fullscreenNeighbours(world, glm::vec2(screen_)),
                              static_cast<float>(screen_.x), world.input().safeInsets,
                              kFullscreenSide * ratio, kFullscreenMargin * ratio) /
                    ratio
              : 0;
  // The page is told only when something changed, not on every frame.
  if (inMenus != offeringFullscreen_ || fullscreenAt != fullscreenAt_) {
    offeringFullscreen_ = inMenus;
    fullscreenAt_ = fullscreenAt;
    offerFullscreen(inMenus, fullscreenAt);
    offerUpdate(inMenus);
  }

  // A fixed scale from the options wins over the measured one, and without either the scene is
  // drawn in full.
  sceneScale_ = fixedScale_ ? *fixedScale_ : followingFrames() ? dynamicResolution_.scale() : 1.0f;
  const screen::WidgetPointer& shown = fingers_.empty() ? mouse_ : fingers_.begin()->second;
  drawPicture(world, sceneScale_,
              [&](screen::UiRenderer& ui) { ui.draw(world, screen_, shown, focus_.shown()); });
  // After drawing, when the textures this frame used are known. drawPicture() has left the scene's
  // context current, the one these textures belong to.
  textures_->collect();
  if (++framesDrawn_ == 1) firstFrameMs_ = emscripten_get_now();
}

// Below full scale the scene's canvas shrinks and the interface goes on its own canvas. At full
// scale, or when that second canvas was refused, both share the scene's canvas at the screen's
// size, and scaledScene_ takes care of the scale.
void PageApp::drawPicture(vx::World& scene, float scale,
                          const std::function<void(screen::UiRenderer&)>& interface) {
  InterfaceLayer* layer = scale < 1.0f ? interfaceLayer() : nullptr;
  // Comes after interfaceLayer(), whose first call creates another context and may leave that one
  // current.
  canvas_->makeCurrent();
  if (!layer) {
    if (layer_) layer_->hide();
    canvas_->drawAt(screen_);
    scaledScene_.draw(*scene_, scene, screen_, scale);
    interface(*interface_);
    return;
  }
  const glm::ivec2 pixels = screen::scaledSize(screen_, scale);
  canvas_->drawAt(pixels);
  glViewport(0, 0, pixels.x, pixels.y);
  scene_->draw(scene, pixels, scale);
  layer->begin(screen_);
  interface(layer->renderer());
  layer->end();
  // Code after the drawing expects the scene's context, not the layer's.
  canvas_->makeCurrent();
}

// Created at the first frame that needs it. A refusal is remembered, so the browser is not asked
// again and the warning is logged once.
InterfaceLayer* PageApp::interfaceLayer() {
  if (layer_ || layerRefused_) return layer_.get();
  std::string error;
  layer_ = InterfaceLayer::create(&error);
  if (!layer_) {
    layerRefused_ = true;
    world_->log().warning("the interface shares the scene's canvas: " + error);
  }
  return layer_.get();
}

bool PageApp::followingFrames() const {
  return !fixedScale_ && (alwaysAuto_ || game::autoResolutionOn(world_->settings()));
}

// Held input is let go and the run paused before saving. Browsers stop or slow the frames of a
// hidden page, so the save cannot wait for the store's next tick.
void PageApp::hidden() {
  input_.loseFocus();
  screen::pauseIfRunning(*world_);
  store_->saveNow(world_->settings(), world_->log(), secondsNow());
}

}  // namespace vx::web
