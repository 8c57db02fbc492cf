// The program's command line: which front end runs and how (seed, settings store, script, clock).
// Each option is one entry in the parser's table, so new front ends add theirs in one place.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/ad_fill.h"

namespace headless {

struct LaunchOptions {
  bool headless = false;
  bool help = false;
  std::uint64_t seed = 1;
  std::optional<std::filesystem::path> dataDir;  // else the user's data folder
  bool memoryStore = false;                      // nothing is read from or written to disk
  std::string script = "-";                      // a file, or "-" for standard input
  float frameTime = 1.0f / 60.0f;                // seconds of real time per frame
  bool autoplay = false;                         // the autopilot plays instead of a script
  float seconds = 60.0f;                         // how long the autopilot plays
  // Every advert fills, so a script sees the same adverts on every machine and every run.
  vx::ads::FillPolicy ads = vx::ads::FillPolicy::Always;
  // The screen the game is laid out and framed for; unset, the engine's own default.
  std::optional<std::pair<int, int>> screen;
};

struct ParsedOptions {
  LaunchOptions options;
  std::string error;  // empty when the command line was understood
  bool ok() const { return error.empty(); }
};

// Reads the arguments that follow the program name. Options take their value as the next
// argument or after '=' (--seed 7, --seed=7).
ParsedOptions parseOptions(std::span<const std::string_view> args);
// The text --help prints.
std::string usage();

}  // namespace headless
