// The windowed game's command line: window size and mode, where progress is stored, the seed,
// sound, the control mode, and the unattended modes that tests and benchmarks use.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "content/run_start.h"
#include "platform/ad_fill.h"

namespace vx::screen {

struct ScreenOptions {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  std::optional<std::filesystem::path> dataDir;  // else the user's data folder
  bool memoryStore = false;                      // nothing is read from or written to disk
  std::optional<std::uint64_t> seed;             // else a fresh one every launch
  bool mute = false;
  std::string screenshot;  // with `frames`: render that many frames, save a PNG, exit
  int frames = 0;          // 0: run until the window closes
  std::string record;      // write the session, a replay, to this file at the end
  std::string replay;      // a replay to watch at the start
  // The control mode picked for the player when the menus are skipped (`play`, `autopilot`).
  game::Controls controls = game::Controls::Buttons;
  bool play = false;  // skip the menus: a run of the current galaxy starts at once
  // The 3D scene's share of the window's resolution, (0, 1]. Without it, the scene follows the
  // frames' own clock when autoRenderScale is set or (in play that is not unattended) when the
  // settings screen says AUTO, and is drawn at full resolution otherwise.
  std::optional<float> renderScale;
  bool autoRenderScale = false;
  bool autopilot = false;
  // As real networks do: no interstitial in the first minutes of play nor soon after the last.
  vx::ads::FillPolicy ads = vx::ads::FillPolicy::Capped;
  // Unpaced, one game step per frame, frame statistics printed at exit (with `frames`).
  bool benchmark = false;
  bool help = false;
};

struct ParsedScreenOptions {
  ScreenOptions options;
  std::string error;  // empty when the command line was understood
  bool ok() const { return error.empty(); }
};

// Reads the arguments after the program name; values follow as the next argument or after '='.
ParsedScreenOptions parseScreenOptions(std::span<const std::string_view> args);
std::string commandLineUsage();

}  // namespace vx::screen
