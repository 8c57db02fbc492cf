// The synthesis building blocks where a slip would be audible: envelope shape, glides, pitch of the
// oscillators, the noise generator, the filter and the wrap-around mixing of loops.
#include "frontend/audio/synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

namespace vx::synth {
namespace {

// Zero crossings per second: twice the frequency of a plain tone.
float crossingsPerSecond(const std::vector<float>& s, std::size_t from, std::size_t to) {
  // Counts sign changes and divides by the stretch's duration, so one second of a 441 Hz tone
  // gives about 882.
  int crossings = 0;
  for (std::size_t i = from + 1; i < to; ++i) {
    if ((s[i - 1] < 0.0f) != (s[i] < 0.0f)) ++crossings;
  }
  return static_cast<float>(crossings) * static_cast<float>(kRate) / static_cast<float>(to - from);
}

TEST(SynthAdsr, FollowsAttackDecaySustainAndRelease) {
  // Attack, decay, sustain level and release, with the note held for 1 s below. The attack is a
  // straight line, but halfway through the decay the gain is 0.625 and not 0.75, since the
  // distance left to go shrinks with the square: 0.5 + 0.5 * 0.25. The release does the same,
  // giving 0.125 at 1.15 s.
  const Adsr env{0.1f, 0.2f, 0.5f, 0.3f};
  struct Case {
    float t, gain;
  };
  const Case cases[] = {{-0.01f, 0.0f}, {0.0f, 0.0f}, {0.05f, 0.5f},   {0.1f, 1.0f}, {0.2f, 0.625f},
                        {0.3f, 0.5f},   {0.7f, 0.5f}, {1.15f, 0.125f}, {1.3f, 0.0f}, {5.0f, 0.0f}};
  for (const Case& c : cases) EXPECT_NEAR(env.at(c.t, 1.0f), c.gain, 1e-4f) << "t=" << c.t;
}

TEST(SynthAdsr, ReleasesFromWhereverTheNoteWasLetGo) {
  const Adsr env{0.1f, 0.2f, 0.5f, 0.3f};
  // Let go halfway up the attack: the release starts at 0.5, not at the sustain level or at 1.
  EXPECT_NEAR(env.at(0.05f, 0.05f), 0.5f, 1e-4f);
  // Halfway through the 0.3 s release, a quarter of the 0.5 it started from is left.
  EXPECT_NEAR(env.at(0.2f, 0.05f), 0.125f, 1e-4f);
  EXPECT_EQ(env.at(0.36f, 0.05f), 0.0f);
}

// The note is held for 2 s so that the release cannot begin while the decay, from 0.01 to 0.51 s,
// is being followed.
TEST(SynthAdsr, DecayNeverRisesAndEndsAtTheSustainLevel) {
  const Adsr env{0.01f, 0.5f, 0.2f, 0.1f};
  float previous = env.at(0.01f, 2.0f);
  for (float t = 0.02f; t < 0.51f; t += 0.01f) {
    const float gain = env.at(t, 2.0f);
    EXPECT_LE(gain, previous) << "t=" << t;
    previous = gain;
  }
  EXPECT_NEAR(env.at(0.51f, 2.0f), 0.2f, 1e-4f);
}

// The glide multiplies and does not add: halfway from 100 to 400 is 200, where a straight line
// would give 250. Times before the start or after the end hold the nearer pitch.
TEST(SynthSweep, StartsAndEndsOnItsPitchesAndPassesTheGeometricMiddle) {
  EXPECT_FLOAT_EQ(sweep(100.0f, 400.0f, 1.0f, -1.0f), 100.0f);
  EXPECT_FLOAT_EQ(sweep(100.0f, 400.0f, 1.0f, 0.0f), 100.0f);
  EXPECT_NEAR(sweep(100.0f, 400.0f, 1.0f, 0.5f), 200.0f, 1e-3f);
  EXPECT_FLOAT_EQ(sweep(100.0f, 400.0f, 1.0f, 1.0f), 400.0f);
  EXPECT_FLOAT_EQ(sweep(100.0f, 400.0f, 1.0f, 3.0f), 400.0f);
  EXPECT_NEAR(sweep(800.0f, 200.0f, 2.0f, 1.0f), 400.0f, 1e-3f);
}

TEST(SynthTone, RendersItsHeldTimePlusRelease) {
  const auto s = render(Tone{.held = 0.5f, .env = Adsr{0.01f, 0.1f, 0.5f, 0.25f}});
  EXPECT_EQ(s.size(), static_cast<std::size_t>(0.75f * kRate));
  EXPECT_EQ(s.front(), 0.0f);
  // The last sample lies just before the end of the release, so it is only close to zero, whereas
  // the first is exactly zero because the attack starts there.
  EXPECT_NEAR(s.back(), 0.0f, 1e-3f);
}

TEST(SynthTone, EveryWaveSoundsAtItsPitch) {
  for (Wave wave : {Wave::Sine, Wave::Square, Wave::Saw, Wave::Triangle}) {
    const auto s =
        render(Tone{.wave = wave, .hz = 441.0f, .held = 1.0f, .env = Adsr{0.0f, 0.0f, 1.0f, 0.0f}});
    EXPECT_NEAR(crossingsPerSecond(s, 0, s.size()), 882.0f, 4.0f)
        << "wave " << static_cast<int>(wave);
  }
}

TEST(SynthTone, GlidesFromItsStartPitchToItsEndPitch) {
  const auto s = render(
      Tone{.hz = 200.0f, .endHz = 800.0f, .held = 1.0f, .env = Adsr{0.0f, 0.0f, 1.0f, 0.0f}});
  const std::size_t tenth = kRate / 10;
  // The average pitch over the first and last tenth of an exponential glide from 200 to 800 Hz.
  EXPECT_NEAR(crossingsPerSecond(s, 0, tenth) / 2.0f, 214.0f, 6.0f);
  EXPECT_NEAR(crossingsPerSecond(s, s.size() - tenth, s.size()) / 2.0f, 747.0f, 10.0f);
}

TEST(SynthNoise, IsRepeatableForASeedAndDiffersBetweenSeeds) {
  Noise a(7);
  Noise b(7);
  Noise c(8);
  int differences = 0;
  for (int i = 0; i < 1000; ++i) {
    const float x = a.next();
    EXPECT_EQ(x, b.next());
    if (x != c.next()) ++differences;
  }
  // A few equal values are allowed, since two different sequences may meet by chance.
  EXPECT_GT(differences, 990);
}

// The range includes -1 but not 1. An even spread has a mean of 0 and a mean square of 1/3; with
// 200000 draws the chance error of the mean is about 0.0013, well inside the tolerance.
TEST(SynthNoise, IsUniformBetweenMinusOneAndOne) {
  Noise noise(12345);
  double sum = 0.0;
  double squares = 0.0;
  const int n = 200000;
  for (int i = 0; i < n; ++i) {
    const float x = noise.next();
    ASSERT_GE(x, -1.0f);
    ASSERT_LT(x, 1.0f);
    sum += x;
    squares += static_cast<double>(x) * x;
  }
  EXPECT_NEAR(sum / n, 0.0, 0.01);
  EXPECT_NEAR(squares / n, 1.0 / 3.0, 0.01);
}

TEST(SynthOnePole, PassesASteadyLevelAndStopsTheHighestFrequency) {
  OnePole steady(500.0f, kRate);
  float out = 0.0f;
  for (int i = 0; i < 2000; ++i) out = steady.process(1.0f);
  EXPECT_NEAR(out, 1.0f, 1e-3f);

  OnePole highest(500.0f, kRate);
  float loudest = 0.0f;
  for (int i = 0; i < 2000; ++i) {
    // Alternating between 1 and -1 is the highest frequency that samples can carry. The first
    // hundred outputs are ignored so that the filter's start does not count as the loudest.
    const float y = highest.process(i % 2 == 0 ? 1.0f : -1.0f);
    if (i > 100) loudest = std::fmax(loudest, std::fabs(y));
  }
  EXPECT_LT(loudest, 0.05f);
}

TEST(SynthMixInto, GrowsTheBufferForASoundPastItsEnd) {
  std::vector<float> dst(10, 0.0f);
  // The start time is worked out to land on sample 8, so five samples end at 13 and the buffer of
  // 10 has to grow by three.
  mixInto(dst, std::vector<float>(5, 1.0f), 8.0f / kRate, 0.5f);
  ASSERT_EQ(dst.size(), 13u);
  EXPECT_EQ(dst[7], 0.0f);
  EXPECT_EQ(dst[8], 0.5f);
  EXPECT_EQ(dst[12], 0.5f);
}

TEST(SynthMixInto, WrapsASoundPastTheEndOfALoopToItsStart) {
  std::vector<float> dst(10, 0.0f);
  // With wrapping on, samples 8 and 9 take the first two values and the other three land on 0, 1
  // and 2. The length must not change, or the loop would lose its beat.
  mixInto(dst, std::vector<float>(5, 1.0f), 8.0f / kRate, 2.0f, true);
  ASSERT_EQ(dst.size(), 10u);
  const std::vector<float> expected = {2, 2, 2, 0, 0, 0, 0, 0, 2, 2};
  EXPECT_EQ(dst, expected);
}

// The loudest sample is found by size regardless of sign: -0.4 sets the factor 0.8 / 0.4 = 2 and
// keeps its sign. Silence has no loudest sample to divide by and must come out as plain zeros.
TEST(SynthNormalise, ScalesTheLoudestSampleToThePeakAndLeavesSilenceAlone) {
  std::vector<float> s = {0.1f, -0.4f, 0.2f};
  normalise(s, 0.8f);
  EXPECT_FLOAT_EQ(s[1], -0.8f);
  EXPECT_FLOAT_EQ(s[0], 0.2f);
  std::vector<float> quiet(4, 0.0f);
  normalise(quiet, 0.8f);
  EXPECT_EQ(quiet, std::vector<float>(4, 0.0f));
}

}  // namespace
}  // namespace vx::synth
