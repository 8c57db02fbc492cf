// The windowed game, one frame per call: input in, the game's frame, the scene and interface
// drawn, the sound updated, the picture shown. The program (or, later, the browser) calls
// frame() for as long as it returns true; the game has no loop or thread of its own.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "frontend/audio/audio_bridge.h"
#include "frontend/desktop/screenshot_notice.h"
#include "frontend/screen/dynamic_resolution.h"
#include "frontend/screen/frame_clock.h"
#include "frontend/screen/input_mapping.h"
#include "frontend/screen/menu_focus.h"
#include "frontend/screen/scaled_scene.h"
#include "frontend/screen/screen_options.h"
#include "frontend/screen/ui_renderer.h"
#include "frontend/screen/widget_pointer.h"
#include "frontend/store_keeping/store_keeper.h"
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
struct WindowInput;
}  // namespace vx::screen

namespace vx::desktop {

class Window;

// Counted from the end of the warm-up, for the benchmark's report.
struct FrameStats {
  int frames = 0;
  double seconds = 0;
  long long drawCalls = 0;
  long long sceneDrawCalls = 0;
  long long meshes = 0;
  long long sprites = 0;
  // The main thread's CPU time in the frame that took the most of it: what the load of other
  // programs cannot inflate, so a shader compiled mid-run stands out on a busy machine too.
  double busiestFrameCpuMs = 0;
  int busiestFrame = 0;
  // The frame that took longest from its start to its picture shown, and the CPU time all the
  // process's threads (the driver's rasterisers too) spent meanwhile: a frame that waited for
  // other programs on the machine took far longer than its CPU time over the cores it has.
  double longestFrameMs = 0;
  double longestFrameCpuMs = 0;
  int longestFrame = 0;
  // From one picture shown to the next, how long each frame lasts for the player (a driver's
  // own frame-time counter may read its clock part way through the swap, before the picture is
  // finished): one for each frame after the warm-up, in order.
  std::vector<float> shownIntervalsMs;
  // The frames drawn at each scale of the 3D scene, and how often the automatic scale changed.
  std::map<float, int> framesAtScale;
  int scaleChanges = 0;
};

class DesktopApp {
 public:
  // nullptr and a message when there is no window to be had.
  static std::unique_ptr<DesktopApp> create(const screen::ScreenOptions& options, std::ostream& out,
                                            std::ostream& errors, std::string* error);
  ~DesktopApp();
  DesktopApp(const DesktopApp&) = delete;
  DesktopApp& operator=(const DesktopApp&) = delete;

  // Runs one frame; false once the game should end (window closed, frames done).
  bool frame();
  int exitCode() const { return exitCode_; }
  const FrameStats& stats() const { return stats_; }
  vx::World& world() { return *world_; }

 private:
  DesktopApp(const screen::ScreenOptions& options, std::ostream& out, std::ostream& errors);
  // What the game needs before its first frame and can make without GL, on another thread.
  struct Prepared {
    screen::UiFonts fonts;
    std::unique_ptr<vx::Log> storeLog = std::make_unique<vx::Log>();
    std::unique_ptr<vx::store_keeping::StoreKeeper> keeper;
    std::string folderInUse;
    std::unique_ptr<vx::World> world;
    std::unique_ptr<game::ReplayKeeper> replays;
  };
  static Prepared prepareGame(const screen::ScreenOptions& options,
                              const std::filesystem::path& dataDir);

  bool unattended() const { return options_.benchmark || options_.frames > 0; }
  // Builds the scene's renderer on first need; false (and said) when it cannot be built.
  bool sceneRendererReady();
  // False when the renderers cannot be built.
  bool prepareRenderers();
  void render(glm::ivec2 framebuffer, bool counted, bool interfaceOnly);
  // Returns whether the picture was saved.
  bool saveScreenshot(const std::filesystem::path& path, glm::ivec2 framebuffer);
  // Seconds from the application's start to `moment`.
  double secondsSince(screen::FrameClock::Clock::time_point moment) const;
  void report();
  // The frame while another copy owns the data folder: only that message, then the end.
  bool showFolderInUse(screen::FrameClock::Clock::time_point start);
  // Starts watching what the game asked for, or says there is nothing to watch.
  void takeReplayRequest();
  // The game's own frame: its input, its steps, what it asks of the front end.
  void playFrame(const screen::WindowInput& in, const struct screen::Commands& commands,
                 double elapsed);
  // While a replay is watched: its banner's buttons work it, any other press leaves.
  void steerWatching(const screen::WindowInput& in);
  void saveRecording();
  // SAVE on the banner: the watched replay as a .vxr file in the data folder.
  void saveWatched();

  screen::ScreenOptions options_;
  std::ostream& out_;
  std::ostream& errors_;
  std::filesystem::path dataDir_;
  // The settings store reports here for as long as it lives.
  std::unique_ptr<vx::Log> storeLog_;
  // Holds the folder's lock until the store's last write, so it outlives the world.
  std::unique_ptr<vx::store_keeping::StoreKeeper> keeper_;
  std::string folderInUse_;  // another copy owns the folder: the message shown instead of play
  screen::FrameClock::Clock::time_point shownSince_ = screen::FrameClock::Clock::now();
  const screen::FrameClock::Clock::time_point startedAt_ = screen::FrameClock::Clock::now();
  ScreenshotNotice shotNotice_;
  bool wasPaused_ = false;
  std::unique_ptr<Window> window_;
  std::unique_ptr<vx::World> world_;
  std::unique_ptr<game::ReplayKeeper> replays_;
  std::unique_ptr<game::ReplayViewer> viewer_;
  screen::WidgetPointer bannerPointer_;
  std::unique_ptr<screen::TextureCache> textures_;
  std::unique_ptr<screen::MeshCache> meshes_;
  std::unique_ptr<screen::SceneRenderer> scene_;
  std::unique_ptr<screen::UiRenderer> interface_;
  // The 3D scene's share of the window's resolution: given, chosen by the frames' clock, or
  // chosen by it while the settings screen says AUTO.
  enum class ScaleMode { Fixed, Auto, AsStored };
  ScaleMode scaleMode_ = ScaleMode::Fixed;
  float renderScale_ = 1;  // when fixed
  screen::DynamicResolution dynamicResolution_;
  float sceneScale() const;
  screen::ScaledScene scaledScene_;
  std::unique_ptr<vx::AudioDevice> audio_;
  std::unique_ptr<AudioBridge> sound_;
  std::unique_ptr<game::Autopilot> autopilot_;
  screen::InputMapper mapper_;
  screen::WidgetPointer pointer_;
  screen::MenuFocus focus_;
  screen::FrameClock clock_;
  screen::FrameClock::Clock::time_point lastFrame_{};
  screen::FrameClock::Clock::time_point lastShown_{};
  screen::FrameClock::Clock::time_point measuredFrom_{};
  glm::ivec2 screen_{0};
  int framesRun_ = 0;
  int exitCode_ = 0;
  FrameStats stats_;
};

}  // namespace vx::desktop
