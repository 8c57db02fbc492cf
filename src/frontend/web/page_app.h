// The game in a browser page, one frame per call from the browser's animation frame: input in,
// the game's frames, the scene and interface drawn, the sound updated. The browser shows the
// picture when the call returns; the page never sleeps or loops on its own.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "frontend/audio/audio_bridge.h"
#include "frontend/screen/dynamic_resolution.h"
#include "frontend/screen/frame_clock.h"
#include "frontend/screen/input_mapping.h"
#include "frontend/screen/menu_focus.h"
#include "frontend/screen/scaled_scene.h"
#include "frontend/screen/screen_options.h"
#include "frontend/screen/widget_pointer.h"
#include "frontend/web/canvas.h"
#include "frontend/web/interface_layer.h"
#include "frontend/web/page_input.h"
#include "frontend/web/page_store.h"
#include "frontend/web/tilt_fallback.h"
#include "platform/log.h"

namespace vx {
class AudioDevice;
class World;
}  // namespace vx

namespace game {
class Autopilot;
class ReplayKeeper;
class ReplayViewer;
}  // namespace game

namespace vx::screen {
class MeshCache;
class SceneRenderer;
class TextureCache;
class UiRenderer;
}  // namespace vx::screen

namespace vx::web {

class PageApp {
 public:
  // nullptr and a message when the page cannot draw.
  static std::unique_ptr<PageApp> create(const screen::ScreenOptions& options, std::string* error);
  ~PageApp();
  PageApp(const PageApp&) = delete;
  PageApp& operator=(const PageApp&) = delete;

  void frame();
  // The page went out of sight (another tab, the phone locked, the page closing): a run pauses
  // as on losing focus, and progress is written now, while the page can still write.
  void hidden();

  vx::World& world() { return *world_; }
  PageInput& input() { return input_; }
  double pixelRatio() const { return canvas_->pixelRatio(); }
  // Frames drawn since the page started, and when the first one was (milliseconds from the
  // start of the page's loading).
  int framesDrawn() const { return framesDrawn_; }
  double firstFrameMs() const { return firstFrameMs_; }
  // The share of the screen's resolution the 3D scene was last drawn at, whether the frames'
  // clock chooses it, and how often that choice has changed.
  float renderScale() const { return sceneScale_; }
  bool renderScaleAuto() const { return followingFrames(); }
  int renderScaleChanges() const { return scaleChanges_; }

 private:
  PageApp() = default;
  void fitScreen();
  void feedFingers();
  void tapped(glm::vec2 at);
  // A replay asked for by the game (WATCH) or given to the page as a file starts playing.
  void startWatching();
  // While watching: the banner's buttons work it, any other touch, click or key leaves.
  void steerWatching(const screen::WindowInput& in);
  // The picture: `scene`'s 3D scene at `scale` of the screen's resolution, then the interface
  // (drawn by `interface` with the renderer it is given) at full resolution.
  void drawPicture(vx::World& scene, float scale,
                   const std::function<void(screen::UiRenderer&)>& interface);
  // The interface's own canvas, made the first time a frame draws the scene at less than full
  // scale; nullptr where the browser gives no second context (the scene is then stretched into
  // the one canvas).
  InterfaceLayer* interfaceLayer();

  std::unique_ptr<Canvas> canvas_;
  vx::Log storeLog_;
  std::unique_ptr<PageStore> store_;
  std::string storeNotice_;  // what the store's corner shows
  std::unique_ptr<vx::World> world_;
  std::unique_ptr<screen::TextureCache> textures_;
  std::unique_ptr<screen::MeshCache> meshes_;
  std::unique_ptr<screen::SceneRenderer> scene_;
  std::unique_ptr<screen::UiRenderer> interface_;
  // The 3D scene's share of the canvas's resolution: the page address's render-scale, else
  // chosen by the frames' clock (with render-scale=auto, or while the settings screen says AUTO).
  std::optional<float> fixedScale_;
  bool alwaysAuto_ = false;
  screen::DynamicResolution dynamicResolution_;
  bool followingFrames() const;
  screen::ScaledScene scaledScene_;
  std::unique_ptr<InterfaceLayer> layer_;
  bool layerRefused_ = false;
  float sceneScale_ = 1;  // the last frame's
  std::unique_ptr<vx::AudioDevice> audio_;
  std::unique_ptr<AudioBridge> sound_;
  std::unique_ptr<game::Autopilot> autopilot_;
  PageInput input_;
  screen::InputMapper mapper_;
  screen::WidgetPointer mouse_;
  screen::MenuFocus focus_;
  // One pointer per finger on the interface, so a held steering button and a fire button work
  // together.
  std::map<int, screen::WidgetPointer> fingers_;
  TiltFallback tilt_;
  screen::FrameClock clock_;
  screen::FrameClock::Clock::time_point lastFrame_{};
  glm::ivec2 screen_{0};
  int screenAngle_ = 0;
  int framesDrawn_ = 0;
  int scaleChanges_ = 0;
  double firstFrameMs_ = 0;
  bool toldLaterTab_ = false;
  bool offeringFullscreen_ = true;
  std::unique_ptr<game::ReplayKeeper> replays_;
  std::unique_ptr<game::ReplayViewer> viewer_;
  screen::WidgetPointer bannerPointer_;
  float fullscreenAt_ = -1;
  // The page's full-screen button, in CSS pixels, as its page draws it.
  static constexpr float kFullscreenSide = 44;
  static constexpr float kFullscreenMargin = 6;
};

}  // namespace vx::web
