/*
 * Turns the program's arguments into a ScreenOptions, or into one error text for the player. A
 * table pairs each option name with whether it takes a value and a setter that checks the value,
 * stores it and returns an empty string, or a message when it is refused. parseScreenOptions hands
 * that table to the shared argument reader, then applies the one rule that spans two options. The
 * usage text is written out by hand apart from the table, so a new option has to be added in both.
 */
#include "frontend/screen/screen_options.h"

#include "frontend/command_line.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace vx::screen {
namespace {

// Succeeds only when the number uses up the whole text: "12x" parses as 12 but stops before the
// end, so it is refused, as are empty text, a leading space or '+', and a value too large for
// Number. After a refusal `out` may still hold the parsed start, here 12, so it means something
// only when this returns true.
template <class Number>
bool readNumber(std::string_view text, Number& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// A decimal number such as 0.7, or NaN when the text is not one (whole text, no spaces).
float readFraction(std::string_view text) {
  // strtof needs a terminating zero, which a string_view does not promise.
  const std::string copy(text);
  char* end = nullptr;
  const float value = std::strtof(copy.c_str(), &end);
  // With empty text strtof leaves `end` at the start, which is also the end, so without the first
  // test "" would read as 0.
  return !copy.empty() && end == copy.c_str() + copy.size() ? value : std::nanf("");
}

// Larger than any display, and within what the X server and the GL driver take: a bigger window
// fails inside the window system with an error the player cannot act on.
constexpr int kLargestWindowSide = 16384;

bool readSize(std::string_view text, int& width, int& height) {
  return frontend::readSize(text, kLargestWindowSide, width, height);
}

// Built on the first call and shared afterwards. The setters capture nothing and write only to the
// ScreenOptions they are given, so one table serves any number of parses.
const std::vector<frontend::OptionSpec<ScreenOptions>>& table() {
  static const std::vector<frontend::OptionSpec<ScreenOptions>> options = {
      {"--window", true,
       [](ScreenOptions& o, std::string_view v) -> std::string {
         // The message spells out the limit, so it has to change along with kLargestWindowSide.
         return readSize(v, o.width, o.height)
                    ? ""
                    : "--window wants WIDTHxHEIGHT, each from 1 to 16384, "
                      "such as 1280x720";
       }},
      {"--fullscreen", false,
       [](ScreenOptions& o, std::string_view) -> std::string {
         o.fullscreen = true;
         return "";
       }},
      {"--data-dir", true,
       [](ScreenOptions& o, std::string_view v) -> std::string {
         // "--data-dir=" arrives here as an empty value; stored, it would count as a chosen
         // folder, because the optional would be set.
         if (v.empty()) return "--data-dir wants a folder";
         o.dataDir = std::filesystem::path(v);
         return "";
       }},
      {"--memory-store", false,
       [](ScreenOptions& o, std::string_view) -> std::string {
         o.memoryStore = true;
         return "";
       }},
      {"--seed", true,
       [](ScreenOptions& o, std::string_view v) -> std::string {
         // Parsed into a local so that o.seed stays unset on failure. Zero is a valid seed,
         // distinct from none given; the type is unsigned, so "-1" is refused.
         std::uint64_t seed = 0;
         if (!readNumber(v, seed)) return "--seed wants a whole number";
         o.seed = seed;
         return "";
       }},
      {"--mute", false,
       [](ScreenOptions& o, std::string_view) -> std::string {
         o.mute = true;
         return "";
       }},
      {"--screenshot", true,
       [](ScreenOptions& o, std::string_view v) -> std::string {
         // An empty name is how ScreenOptions says that no screenshot was asked for, so storing
         // one would drop the request silently. The same holds for --record and --replay.
         if (v.empty()) return "--screenshot wants a file name";
         o.screenshot = std::string(v);
         return "";
       }},
      {"--record", true,
       [](ScreenOptions& o, std::string_view v) -> std::string {
         if (v.empty()) return "--record wants a file name";
         o.record = std::string(v);
         return "";
       }},
      {"--replay", true,
       [](ScreenOptions& o, std::string_view v) -> std::string {
         if (v.empty()) return "--replay wants a replay file";
         o.replay = std::string(v);
         return "";
       }},
      {"--frames", true,
       [](ScreenOptions& o, std::string_view v) -> std::string {
         // Zero is refused because it already stands for no limit, and parseScreenOptions reads it
         // as --frames not given.
         return readNumber(v, o.frames) && o.frames > 0 ? "" : "--frames wants a positive number";
       }},
      {"--controls", true,
       [](ScreenOptions& o, std::string_view v) -> std::string {
         if (v == "tilt") {
           o.controls = game::Controls::Tilt;
         } else if (v == "buttons") {
           o.controls = game::Controls::Buttons;
         } else {
           return "--controls wants tilt or buttons";
         }
         return "";
       }},
      {"--render-scale", true,
       [](ScreenOptions& o, std::string_view v) -> std::string {
         if (v == "auto") {
           // Each form undoes the other, so a fixed scale and the automatic one are never both
           // set.
           o.autoRenderScale = true;
           o.renderScale.reset();
           return "";
         }
         const float scale = readFraction(v);
         // Written as a negated range so that NaN, which fails both comparisons, is refused;
         // testing for scale <= 0 or scale > 1 would let it through. 1 is accepted, 0 is not.
         if (!(scale > 0 && scale <= 1))
           return "--render-scale wants auto or a number above 0 and at most 1, such as 0.7";
         o.renderScale = scale;
         o.autoRenderScale = false;
         return "";
       }},
      {"--ads", true,
       [](ScreenOptions& o, std::string_view v) -> std::string {
         const auto policy = vx::ads::fillPolicyNamed(v);
         if (!policy) return "--ads wants always, capped or never";
         o.ads = *policy;
         return "";
       }},
      {"--play", false,
       [](ScreenOptions& o, std::string_view) -> std::string {
         o.play = true;
         return "";
       }},
      {"--autopilot", false,
       [](ScreenOptions& o, std::string_view) -> std::string {
         o.autopilot = true;
         return "";
       }},
      {"--benchmark", false,
       [](ScreenOptions& o, std::string_view) -> std::string {
         o.benchmark = true;
         return "";
       }},
      {"--help", false,
       [](ScreenOptions& o, std::string_view) -> std::string {
         o.help = true;
         return "";
       }},
  };
  return options;
}

}  // namespace

ParsedScreenOptions parseScreenOptions(std::span<const std::string_view> args) {
  ParsedScreenOptions parsed;
  parsed.error = frontend::readArguments(args, table(), parsed.options);
  // Leaves early so that the check below cannot replace the reader's own message.
  if (!parsed.ok()) return parsed;
  // Checked once all arguments are read, so --frames may come before or after --screenshot.
  if (!parsed.options.screenshot.empty() && parsed.options.frames == 0)
    parsed.error = "--screenshot needs --frames N";
  return parsed;
}

// Defaults quoted here, such as 1280x720, are copies of the initial values in ScreenOptions and
// have to be kept in step with them.
std::string commandLineUsage() {
  return "usage: vantraxis [options]              the game in a window\n"
         "       vantraxis --headless [options]   no window: run a console script "
         "(vantraxis --headless --help)\n"
         "\n"
         "  --window WxH         window size in pixels (default 1280x720)\n"
         "  --fullscreen         start full screen (F11 switches at any time)\n"
         "  --data-dir DIR       keep progress in DIR instead of the user's data folder\n"
         "  --memory-store       keep progress in memory only (also beside another copy)\n"
         "  --seed N             seed of the random generator (default: a new one each launch)\n"
         "  --mute               no sound at all\n"
         "  --play               skip the menus and start a run of the current galaxy\n"
         "  --controls MODE      with --play or --autopilot: tilt (the mouse or stick stands in\n"
         "                       for tilting) or buttons\n"
         "  --autopilot          the game plays itself, menus included\n"
         "  --record FILE        write everything played to FILE, a replay (.vxr), at the end\n"
         "  --replay FILE        watch a replay (.vxr) first, then play\n"
         "  --frames N           stop after N frames\n"
         "  --screenshot FILE    with --frames: save the last frame as a PNG, then exit\n"
         "  --render-scale S     draw the 3D scene at S (0 to 1) of the window's resolution,\n"
         "                       the interface at full resolution; auto lowers it (down to\n"
         "                       0.5) while frames come late (default: the settings screen's\n"
         "                       RESOLUTION, or 1 with --frames or --benchmark)\n"
         "  --ads POLICY         how adverts fill: capped (default: no interstitial in the first\n"
         "                       3 minutes of play nor within 3 of the last one), always, never\n"
         "  --benchmark          as fast as possible, one game step a frame; prints frame rates\n"
         "  --help               this text\n"
         "\n"
         "Keys: arrows or A/D steer, Space or Left Ctrl fire missiles, K or Left Alt fire the "
         "laser,\n"
         "B drops a bomb, Escape pauses, F11 full screen, F12 saves a screenshot.\n"
         "Gamepad: left stick or d-pad steers, A missiles, X or B laser, Y bomb, Start pauses.\n";
}

}  // namespace vx::screen
