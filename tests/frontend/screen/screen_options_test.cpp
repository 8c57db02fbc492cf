// The window's command line: every option read in both spellings, and the mistakes refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/screen/screen_options.h"

namespace vx::screen {
namespace {

// Runs argument lists through parseScreenOptions and checks the result as plain data, so no window
// is opened and no display is needed. The tests go through parse(), which takes string literals,
// so the views it passes on stay valid. They look at ok() for acceptance and at options for the
// values read, with error printed when a good list is turned down. Between them they cover both
// spellings, the defaults, which of two repeated options counts, the refusals and the help text.
ParsedScreenOptions parse(std::vector<std::string_view> args) { return parseScreenOptions(args); }

TEST(ScreenOptions, ReadsEveryOptionWithTheValueAfterItOrAfterAnEqualsSign) {
  // --data-dir and --frames use the equals sign here, the other values follow as the next
  // argument. --frames also has to stay in the list because --screenshot is refused without it.
  const ParsedScreenOptions parsed =
      parse({"--window", "800x600", "--fullscreen", "--data-dir=/tmp/vx", "--seed", "42", "--mute",
             "--screenshot", "shot.png", "--frames=30", "--controls", "tilt", "--play",
             "--render-scale", "0.5", "--autopilot", "--benchmark", "--ads", "never"});
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  const ScreenOptions& o = parsed.options;
  EXPECT_EQ(o.width, 800);
  EXPECT_EQ(o.height, 600);
  EXPECT_TRUE(o.fullscreen);
  EXPECT_EQ(o.dataDir, std::filesystem::path("/tmp/vx"));
  EXPECT_EQ(o.seed, 42u);
  EXPECT_TRUE(o.mute);
  EXPECT_EQ(o.screenshot, "shot.png");
  EXPECT_EQ(o.frames, 30);
  EXPECT_EQ(o.controls, game::Controls::Tilt);
  EXPECT_TRUE(o.play);
  EXPECT_EQ(o.renderScale, 0.5f);
  EXPECT_TRUE(o.autopilot);
  EXPECT_TRUE(o.benchmark);
  EXPECT_EQ(o.ads, vx::ads::FillPolicy::Never);
}

TEST(ScreenOptions, RenderScaleAutoFollowsTheFramesAndTheLastScaleGivenWins) {
  // A later auto must clear the 0.5 as well as set its own flag, and below a later number must
  // clear the flag. At most one of the two is in force.
  const ParsedScreenOptions automatic = parse({"--render-scale", "0.5", "--render-scale=auto"});
  ASSERT_TRUE(automatic.ok()) << automatic.error;
  EXPECT_TRUE(automatic.options.autoRenderScale);
  EXPECT_FALSE(automatic.options.renderScale.has_value());
  const ParsedScreenOptions fixed = parse({"--render-scale", "auto", "--render-scale", "0.7"});
  ASSERT_TRUE(fixed.ok()) << fixed.error;
  EXPECT_FALSE(fixed.options.autoRenderScale);
  EXPECT_EQ(fixed.options.renderScale, 0.7f);
  EXPECT_FALSE(parse({}).options.autoRenderScale);
}

TEST(ScreenOptions, WithNoArgumentsOpensAWindowedButtonGameWithAFreshSeed) {
  const ParsedScreenOptions parsed = parse({});
  ASSERT_TRUE(parsed.ok());
  EXPECT_EQ(parsed.options.width, 1280);
  EXPECT_EQ(parsed.options.height, 720);
  EXPECT_FALSE(parsed.options.fullscreen);
  EXPECT_FALSE(parsed.options.seed.has_value());
  EXPECT_EQ(parsed.options.controls, game::Controls::Buttons);
  // Zero can only mean that no --frames was given, since asking for zero frames is refused.
  EXPECT_EQ(parsed.options.frames, 0);
  EXPECT_EQ(parsed.options.ads, vx::ads::FillPolicy::Capped) << "a player's game caps adverts";
}

TEST(ScreenOptions, RefusesMalformedValuesUnknownOptionsAndAScreenshotWithoutFrames) {
  // Each row is wrong in one way. "1280x16385" has a good width, so the height needs its own upper
  // limit; "0.5x" begins with a valid number, so the whole text must be read; "--mute=yes" gives a
  // value to a switch that takes none. The "a.png" row is well formed and fails only for want of
  // --frames.
  const std::vector<std::vector<std::string_view>> wrong = {
      {"--window", "1280"},
      {"--window", "0x720"},
      {"--window", "axb"},
      {"--window", "99999x99999"},
      {"--window", "1280x16385"},
      {"--seed", "-3"},
      {"--seed", "seven"},
      {"--frames", "0"},
      {"--controls", "joystick"},
      {"--render-scale", "0"},
      {"--render-scale", "1.5"},
      {"--render-scale", "half"},
      {"--render-scale", "0.5x"},
      {"--render-scale", "Auto"},
      {"--ads", "sometimes"},
      {"--ads"},
      {"--screenshot", "a.png"},
      {"--window"},
      {"--mute=yes"},
      {"--headles"},
  };
  for (const auto& args : wrong) {
    const ParsedScreenOptions parsed = parse(args);
    EXPECT_FALSE(parsed.ok()) << args.front() << " was accepted";
  }
}

TEST(ScreenOptions, HelpNamesTheWindowOptionsAndTheHeadlessCommand) {
  const std::string usage = commandLineUsage();
  for (const char* expected : {"--window WxH", "--fullscreen", "--data-dir", "--seed", "--mute",
                               "--screenshot", "--frames", "--controls", "--headless"}) {
    EXPECT_NE(usage.find(expected), std::string::npos) << expected;
  }
  EXPECT_TRUE(parse({"--help"}).options.help);
}

}  // namespace
}  // namespace vx::screen
