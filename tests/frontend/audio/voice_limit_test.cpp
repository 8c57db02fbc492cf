#include "frontend/audio/voice_limit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vx {
namespace {

// How many of `count` starts, `apart` seconds from each other, of a clip lasting `seconds` are
// heard.
int heard(VoiceLimit& limit, int count, double apart, double seconds, double from = 0,
          const std::string& source = "Ship", const std::string& clip = "empty") {
  int n = 0;
  for (int i = 0; i < count; ++i) n += limit.admit(source, clip, from + i * apart, seconds) ? 1 : 0;
  return n;
}

struct Case {
  const char* what;
  int count;
  double apart;
  double seconds;
  int expected;
};

class VoiceLimitCases : public ::testing::TestWithParam<Case> {};

TEST_P(VoiceLimitCases, HearsTheExpectedStarts) {
  VoiceLimit limit(4);
  EXPECT_EQ(heard(limit, GetParam().count, GetParam().apart, GetParam().seconds),
            GetParam().expected)
      << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Starts, VoiceLimitCases,
    ::testing::Values(
        // Held fire: thirty-two starts a second of a clip that keeps sounding; four a second get
        // through.
        Case{"held fire over one second", 32, 1.0 / 32, 2.0, 4},
        Case{"held fire over three seconds", 96, 1.0 / 32, 2.0, 12},
        // A half-second clip: four at once, then one more once they have all ended.
        Case{"held fire of a short buzz", 32, 1.0 / 32, 0.5, 5},
        // A short clip that has ended by the next start never piles up, however fast.
        Case{"short clip restarted after it ends", 32, 1.0 / 32, 0.02, 32},
        // Slower than the limit: every start is heard even though they overlap.
        Case{"long clip three times a second", 9, 1.0 / 3, 2.0, 9},
        Case{"a single start", 1, 0, 5.0, 1}));

TEST(VoiceLimit, SourcesAndClipsAreCountedApart) {
  VoiceLimit limit(4);
  EXPECT_EQ(heard(limit, 10, 0.01, 1.0, 0, "Ship", "laser"), 4);
  EXPECT_EQ(heard(limit, 10, 0.01, 1.0, 0, "Ship", "missile"), 4);
  EXPECT_EQ(heard(limit, 10, 0.01, 1.0, 0, "Droid", "laser"), 4);
}

TEST(VoiceLimit, DroppedStartsDoNotCountAgainstTheClip) {
  VoiceLimit limit(4);
  EXPECT_EQ(heard(limit, 100, 0.001, 10.0), 4);  // all within a tenth of a second
  // A second after the heard starts, a new one is heard although the dropped ones were later.
  EXPECT_TRUE(limit.admit("Ship", "empty", 1.05, 10.0));
}

TEST(VoiceLimit, ALimitOfOneLetsAClipSoundOnlyAlone) {
  VoiceLimit limit(1);
  EXPECT_TRUE(limit.admit("Ship", "hit", 0.0, 0.3));
  EXPECT_FALSE(limit.admit("Ship", "hit", 0.2, 0.3));
  EXPECT_TRUE(limit.admit("Ship", "hit", 0.31, 0.3));
}

}  // namespace
}  // namespace vx
