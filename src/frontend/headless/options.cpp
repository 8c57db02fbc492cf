/*
 * Turns the program's arguments into LaunchOptions, or into one message saying why not.
 * parseOptions gives frontend::readArguments a table whose entries name an option, say whether it
 * takes a value and hold a function that stores it; that function returns an empty string on
 * success and the error text otherwise. The number readers answer nullopt for bad text and leave
 * the wording to the entry. Rules that join two options are checked after the whole line is read,
 * so the order of options does not matter to them.
 */
#include "frontend/headless/options.h"

#include "frontend/command_line.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace headless {

namespace {

using OptionSpec = frontend::OptionSpec<LaunchOptions>;

// strtoull would skip leading spaces and take a sign, turning "-1" into 18446744073709551615, so
// the first character has to be a digit. The copy supplies the terminating null that a string_view
// may lack.
std::optional<std::uint64_t> readSeed(std::string_view text) {
  const std::string copy(text);
  if (copy.empty() || copy.front() < '0' || copy.front() > '9') return std::nullopt;
  char* end = nullptr;
  errno = 0;
  const unsigned long long value = std::strtoull(copy.c_str(), &end, 10);
  // Stopping early means trailing text, as in "7x". ERANGE catches 18446744073709551616, one past
  // the largest seed; errno is cleared beforehand because a successful call leaves it alone.
  if (end != copy.c_str() + copy.size() || errno == ERANGE) return std::nullopt;
  return static_cast<std::uint64_t>(value);
}

// The longest autoplay (a hundred hours) and the frame times a game can be stepped by: the
// frame count they make always fits its counter, and a run always ends.
constexpr float kMostSeconds = 360000;
// Together with the longest autoplay this allows 360000 / 0.0001 = 3.6 billion frames, more than a
// signed 32-bit counter holds; the runner counts them in 64 bits.
constexpr float kShortestFrame = 1e-4f;
constexpr float kLongestFrame = 1;
// The --screen message and the --seconds and --frame-time messages spell their limits out as text,
// so a changed constant needs its message changed too.
constexpr int kLargestScreenSide = 16384;

std::optional<float> readSeconds(std::string_view text) {
  const std::string copy(text);
  if (copy.empty()) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  const float value = std::strtof(copy.c_str(), &end);
  // strtof accepts "nan" and "inf" as numbers. A NaN would pass the test for zero or less, since
  // comparisons with it are false, so isfinite has to refuse it.
  if (end != copy.c_str() + copy.size() || errno == ERANGE || !std::isfinite(value) || value <= 0) {
    return std::nullopt;
  }
  return value;
}

const std::vector<OptionSpec>& optionTable() {
  // Built on the first call and kept for the rest of the program, so the returned reference stays
  // valid. The functions capture nothing and write only to the options they are handed.
  static const std::vector<OptionSpec> table = {
      {"--help", false,
       [](LaunchOptions& o, std::string_view) {
         o.help = true;
         return std::string();
       }},
      {"--headless", false,
       [](LaunchOptions& o, std::string_view) {
         o.headless = true;
         return std::string();
       }},
      {"--seed", true,
       [](LaunchOptions& o, std::string_view value) {
         const auto seed = readSeed(value);
         if (!seed)
           return "--seed needs a whole number from 0 up, not '" + std::string(value) + "'";
         o.seed = *seed;
         return std::string();
       }},
      {"--data-dir", true,
       [](LaunchOptions& o, std::string_view value) {
         // An empty value would otherwise become an empty path and count as a chosen folder.
         if (value.empty()) return std::string("--data-dir needs a folder");
         o.dataDir = std::filesystem::path(value);
         return std::string();
       }},
      {"--memory-store", false,
       [](LaunchOptions& o, std::string_view) {
         // With this set the runner opens no store keeper, so no data folder is opened or reported
         // as in use.
         o.memoryStore = true;
         return std::string();
       }},
      {"--script", true,
       [](LaunchOptions& o, std::string_view value) {
         if (value.empty()) return std::string("--script needs a file, or - for standard input");
         o.script = std::string(value);
         return std::string();
       }},
      {"--frame-time", true,
       [](LaunchOptions& o, std::string_view value) {
         const auto seconds = readSeconds(value);
         if (!seconds) {
           return "--frame-time needs a positive number of seconds, not '" + std::string(value) +
                  "'";
         }
         // Both limits are allowed. "0.0001" is accepted because strtof and the constant round it
         // to the same float.
         if (*seconds < kShortestFrame || *seconds > kLongestFrame) {
           return "--frame-time needs seconds from 0.0001 to 1, not '" + std::string(value) + "'";
         }
         o.frameTime = *seconds;
         return std::string();
       }},
      {"--screen", true,
       [](LaunchOptions& o, std::string_view value) {
         int width = 0;
         int height = 0;
         // width and height are used only after readSize has succeeded, so the zeros above never
         // reach the options.
         if (!frontend::readSize(value, kLargestScreenSide, width, height)) {
           return "--screen wants WIDTHxHEIGHT in pixels, each from 1 to 16384, such as 390x844, "
                  "not '" +
                  std::string(value) + "'";
         }
         o.screen = std::pair{width, height};
         return std::string();
       }},
      {"--autoplay", false,
       [](LaunchOptions& o, std::string_view) {
         o.autoplay = true;
         return std::string();
       }},
      {"--seconds", true,
       [](LaunchOptions& o, std::string_view value) {
         const auto seconds = readSeconds(value);
         if (!seconds) {
           return "--seconds needs a positive number of seconds, not '" + std::string(value) + "'";
         }
         // 360000 is exact as a float, so the limit itself passes.
         if (*seconds > kMostSeconds) {
           return "--seconds needs at most 360000 (a hundred hours), not '" + std::string(value) +
                  "'";
         }
         o.seconds = *seconds;
         return std::string();
       }},
      {"--ads", true,
       [](LaunchOptions& o, std::string_view value) {
         // The names are known to fillPolicyNamed alone; the list in the message is a copy of
         // them.
         const auto policy = vx::ads::fillPolicyNamed(value);
         if (!policy)
           return "--ads needs always, capped or never, not '" + std::string(value) + "'";
         o.ads = *policy;
         return std::string();
       }},
  };
  return table;
}

}  // namespace

ParsedOptions parseOptions(std::span<const std::string_view> args) {
  ParsedOptions parsed;
  parsed.error = frontend::readArguments(args, optionTable(), parsed.options);
  // A failed read returns at once, so its message is not replaced by the checks below. The options
  // may be partly filled by then, and callers should look at ok() first.
  if (!parsed.ok()) return parsed;
  // "-" is also the default, so an explicit "--script -" cannot be told from none and is accepted
  // beside --autoplay.
  if (parsed.options.autoplay && parsed.options.script != "-") {
    parsed.error = "--autoplay plays by itself and takes no --script";
  }
  // When both pairs clash, this message replaces the one about --script, since there is room for a
  // single error.
  if (parsed.options.memoryStore && parsed.options.dataDir) {
    parsed.error = "--memory-store and --data-dir cannot be used together";
  }
  return parsed;
}

// The defaults and limits here are typed by hand and tied to nothing: seed 1, 1/60 and 60 seconds
// repeat the initial values in LaunchOptions. The command list likewise repeats what the command
// tables register, so a change there has to be made here as well.
std::string usage() {
  return "usage: vantraxis --headless [options]\n"
         "       vantraxis --headless --autoplay [--seconds S] [--seed N]\n"
         "\n"
         "Runs the game without a window, driven by a console script read line by line.\n"
         "\n"
         "  --headless         run without a window (fixed frame time, seeded randomness)\n"
         "  --seed N           seed of the random generator (default 1)\n"
         "  --script FILE|-    the console script to run (default -, standard input)\n"
         "  --data-dir DIR     folder of the stored progress (default: the user's data folder)\n"
         "  --memory-store     keep the stored progress in memory only\n"
         "  --frame-time S     seconds per frame (default 1/60)\n"
         "  --screen WxH       the screen's size in pixels (default 1080x1920, upright)\n"
         "  --autoplay         the autopilot plays from the menu on; a summary is printed\n"
         "  --seconds S        how long the autopilot plays (default 60)\n"
         "  --ads POLICY       always (default), capped (no interstitial in the first 3 minutes\n"
         "                     nor within 3 of the last one) or never: how adverts fill\n"
         "  --help             print this text\n"
         "\n"
         "The same seed, script and stored progress give the same output, byte for byte.\n"
         "\n"
         "Console commands, one a line ('#' starts a comment):\n"
         "  step N | wait SECONDS | echo TEXT\n"
         "  get OBJ.Component.field | set OBJ.Component.field VALUE\n"
         "  call OBJ.Component.Operation [ARGS...]\n"
         "  get|set OBJ.position | OBJ.active | OBJ.scale | get OBJ.screen\n"
         "  activate OBJ | deactivate OBJ | enable OBJ.Component | disable OBJ.Component\n"
         "  spawn TEMPLATE X Y Z | rename OBJ NAME | destroy OBJ | find NAME | find #Tag\n"
         "  input tilt X | input key down|up KEY | input axis NAME VALUE\n"
         "  input touch began|moved|ended ID X Y | pointer down|up OBJ | click OBJ\n"
         "  pref get|has|delete KEY | pref set KEY int|float|string VALUE | pref flush\n"
         "  time | texts | sounds | log\n"
         "OBJ is a name, #Tag or Parent/Child; values read and print as true, 42, 0.25,\n"
         "(1, 2, 3), text (in double quotes when it has spaces), an OBJ or null.\n";
}

}  // namespace headless
