// Reading the program's command line.
#include "frontend/headless/options.h"

#include <gtest/gtest.h>

#include <vector>

namespace headless {
namespace {

// Lets a test write its arguments as a braced list, without the program's own name. The views
// point at string literals, which outlive the vector.
ParsedOptions parse(std::vector<std::string_view> args) { return parseOptions(args); }

TEST(LaunchOptionsParse, DefaultsAreAWindowSeedOneStandardInputAndSixtyFramesASecond) {
  const ParsedOptions parsed = parse({});
  ASSERT_TRUE(parsed.ok());
  EXPECT_FALSE(parsed.options.headless);
  EXPECT_EQ(parsed.options.seed, 1u);
  // A single dash stands for standard input.
  EXPECT_EQ(parsed.options.script, "-");
  // The folder is optional and stays unset unless asked for, which differs from an empty path.
  EXPECT_FALSE(parsed.options.dataDir);
  EXPECT_FALSE(parsed.options.memoryStore);
  EXPECT_FLOAT_EQ(parsed.options.frameTime, 1.0f / 60.0f);
  EXPECT_EQ(parsed.options.ads, vx::ads::FillPolicy::Always) << "scripts see every advert";
}

TEST(LaunchOptionsParse, ReadsEveryOptionWithItsValueNextOrAfterAnEqualsSign) {
  // Mixes both ways of giving a value on one line. The seed is 2^64 - 1, the largest that 64 bits
  // hold, so reading it through a signed or floating type would show.
  const ParsedOptions parsed =
      parse({"--headless", "--seed", "18446744073709551615", "--data-dir=/tmp/vx", "--script",
             "run.txt", "--frame-time=0.02"});
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  EXPECT_TRUE(parsed.options.headless);
  EXPECT_EQ(parsed.options.seed, 18446744073709551615ull);
  EXPECT_EQ(parsed.options.dataDir, std::filesystem::path("/tmp/vx"));
  EXPECT_EQ(parsed.options.script, "run.txt");
  EXPECT_FLOAT_EQ(parsed.options.frameTime, 0.02f);
  EXPECT_TRUE(parse({"--help"}).options.help);
  EXPECT_TRUE(parse({"--memory-store"}).options.memoryStore);
  EXPECT_EQ(parse({"--ads", "capped"}).options.ads, vx::ads::FillPolicy::Capped);
  EXPECT_EQ(parse({"--ads=never"}).options.ads, vx::ads::FillPolicy::Never);
  EXPECT_FALSE(parse({}).options.screen) << "the engine's own screen unless asked";
  // The pair needs parentheses of its own, or the macro would take its comma for the end of an
  // argument.
  EXPECT_EQ(parse({"--screen", "390x844"}).options.screen, (std::pair{390, 844}));
}

// The arguments of one refused command line, and the whole error text expected for it.
struct BadLine {
  std::vector<std::string_view> args;
  std::string error;
};

class LaunchOptionsReject : public ::testing::TestWithParam<BadLine> {};

TEST_P(LaunchOptionsReject, SaysWhatIsWrong) {
  const ParsedOptions parsed = parse(GetParam().args);
  EXPECT_FALSE(parsed.ok());
  EXPECT_EQ(parsed.error, GetParam().error);
}

// A seed too large for 64 bits gets the same answer as one that is no number, and so does a number
// with letters after it. Frame times fail in two stages: 0 and inf are not usable positive
// numbers, while 1e-30 and 5 are positive but outside 0.0001 to 1. The limit for seconds is 100 x
// 3600 = 360000, so 360001 is the first whole number refused. An empty value after the equals sign
// is still refused for the script, and 0x844 fails because its width is below 1. The last row
// holds two options that are each fine alone but name different stores.
INSTANTIATE_TEST_SUITE_P(
    Table, LaunchOptionsReject,
    ::testing::Values(
        BadLine{{"--headles"}, "unknown option '--headles'"},
        BadLine{{"-h"}, "unknown option '-h'"},
        BadLine{{"script.txt"}, "unexpected argument 'script.txt'"},
        BadLine{{"--seed"}, "--seed needs a value"},
        BadLine{{"--seed", "-3"}, "--seed needs a whole number from 0 up, not '-3'"},
        BadLine{{"--seed", "12abc"}, "--seed needs a whole number from 0 up, not '12abc'"},
        BadLine{{"--seed", "99999999999999999999"},
                "--seed needs a whole number from 0 up, not '99999999999999999999'"},
        BadLine{{"--frame-time", "0"}, "--frame-time needs a positive number of seconds, not '0'"},
        BadLine{{"--frame-time", "inf"},
                "--frame-time needs a positive number of seconds, not 'inf'"},
        BadLine{{"--frame-time", "1e-30"},
                "--frame-time needs seconds from 0.0001 to 1, not '1e-30'"},
        BadLine{{"--frame-time", "5"}, "--frame-time needs seconds from 0.0001 to 1, not '5'"},
        BadLine{{"--seconds", "1e30"},
                "--seconds needs at most 360000 (a hundred hours), not '1e30'"},
        BadLine{{"--seconds", "360001"},
                "--seconds needs at most 360000 (a hundred hours), not '360001'"},
        BadLine{{"--ads", "rarely"}, "--ads needs always, capped or never, not 'rarely'"},
        BadLine{{"--script="}, "--script needs a file, or - for standard input"},
        BadLine{{"--screen", "390"},
                "--screen wants WIDTHxHEIGHT in pixels, each from 1 to 16384, such as 390x844, "
                "not '390'"},
        BadLine{{"--screen", "0x844"},
                "--screen wants WIDTHxHEIGHT in pixels, each from 1 to 16384, such as 390x844, "
                "not '0x844'"},
        BadLine{{"--headless=yes"}, "--headless takes no value"},
        BadLine{{"--memory-store", "--data-dir", "d"},
                "--memory-store and --data-dir cannot be used together"}));

}  // namespace
}  // namespace headless
