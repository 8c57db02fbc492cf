// The game in a browser page, one frame per call from the browser's animation frame: input in,
// the game's frames, the scene and interface drawn, the sound updated. The browser shows the
// picture when the call returns; the page never sleeps or loops on its own.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "frontend/desktop/audio_bridge.h"
#include "frontend/desktop/desktop_options.h"
#include "frontend/desktop/dynamic_resolution.h"
#include "frontend/desktop/frame_clock.h"
#include "frontend/desktop/input_mapping.h"
#include "frontend/desktop/menu_focus.h"
#include "frontend/desktop/scaled_scene.h"
#include "frontend/desktop/widget_pointer.h"
#include "frontend/web/canvas.h"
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
}

namespace vx::desktop {
class MeshCache;
class SceneRenderer;
class TextureCache;
class UiRenderer;
}  // namespace vx::desktop

namespace vx::web {

class PageApp {
 public:
  // nullptr and a message when the page cannot draw.
  static std::unique_ptr<PageApp> create(const desktop::DesktopOptions& options,
                                         std::string* error);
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

  std::unique_ptr<Canvas> canvas_;
  vx::Log storeLog_;
  std::unique_ptr<PageStore> store_;
  std::string storeNotice_;  // what the store's corner shows
  std::unique_ptr<vx::World> world_;
  std::unique_ptr<desktop::TextureCache> textures_;
  std::unique_ptr<desktop::MeshCache> meshes_;
  std::unique_ptr<desktop::SceneRenderer> scene_;
  std::unique_ptr<desktop::UiRenderer> interface_;
  // The 3D scene's share of the canvas's resolution: the page address's render-scale, else
  // chosen by the frames' clock (with render-scale=auto, or while the settings screen says AUTO).
  std::optional<float> fixedScale_;
  bool alwaysAuto_ = false;
  desktop::DynamicResolution dynamicResolution_;
  bool followingFrames() const;
  desktop::ScaledScene scaledScene_;
  float sceneScale_ = 1;  // the last frame's
  std::unique_ptr<vx::AudioDevice> audio_;
  std::unique_ptr<desktop::AudioBridge> sound_;
  std::unique_ptr<game::Autopilot> autopilot_;
  PageInput input_;
  desktop::InputMapper mapper_;
  desktop::WidgetPointer mouse_;
  desktop::MenuFocus focus_;
  // One pointer per finger on the interface, so a held steering button and a fire button work
  // together.
  std::map<int, desktop::WidgetPointer> fingers_;
  TiltFallback tilt_;
  desktop::FrameClock clock_;
  desktop::FrameClock::Clock::time_point lastFrame_{};
  glm::ivec2 screen_{0};
  int screenAngle_ = 0;
  int framesDrawn_ = 0;
  int scaleChanges_ = 0;
  double firstFrameMs_ = 0;
  bool toldLaterTab_ = false;
  bool offeringFullscreen_ = true;
};

}  // namespace vx::web
