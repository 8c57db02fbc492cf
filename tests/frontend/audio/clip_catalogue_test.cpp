// The game's clips: every name is there with a sensible length and level, the clips are repeatable,
// they sound different from each other, and the music loops have no seam.
#include "frontend/audio/clip_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <string>

namespace vx {
namespace {

// Making every clip takes a while under the sanitizers, so each is made once for the whole suite.
const PcmClip& clip(std::string_view name) {
  // The transparent comparator lets find take the string_view without building a string. Map
  // entries do not move when others are added, so the returned references stay valid for the whole
  // run.
  static std::map<std::string, PcmClip, std::less<>> made;
  auto found = made.find(name);
  if (found == made.end()) found = made.emplace(std::string(name), synthesizeClip(name)).first;
  return found->second;
}

// Zero crossings per sample over a stretch of a clip: a rough measure of how bright it is.
float crossingRate(const PcmClip& c, float fromFraction = 0.0f, float toFraction = 1.0f) {
  // The stretch is given in fractions of the length, which lets clips of different lengths be
  // compared. It must hold at least one sample, because the count is divided by its size.
  const auto n = static_cast<float>(c.samples.size());
  const auto from = static_cast<std::size_t>(fromFraction * n);
  const auto to = static_cast<std::size_t>(toFraction * n);
  int crossings = 0;
  // Starts one sample in, since each sample is compared with its predecessor. Zero counts as
  // positive, so silence yields no crossings.
  for (std::size_t i = from + 1; i < to; ++i) {
    if ((c.samples[i - 1] < 0.0f) != (c.samples[i] < 0.0f)) ++crossings;
  }
  return static_cast<float>(crossings) / static_cast<float>(to - from);
}

// The pitch around a moment of a clip, from the first strong peak of its autocorrelation (the
// strongest alone may be a whole number of periods).
float pitchHz(const PcmClip& c, float atSeconds) {
  const std::size_t window = 2048;
  const auto start = static_cast<std::size_t>(atSeconds * static_cast<float>(c.sampleRate));
  // The lags bound the pitches that can be found: at 44100 samples a second they run from 17 to
  // 1102 samples, roughly 2600 down to 40 Hz.
  const std::size_t minLag = static_cast<std::size_t>(c.sampleRate / 2500);
  const std::size_t maxLag = static_cast<std::size_t>(c.sampleRate / 40);
  // The longest lag reads window + maxLag samples beyond start, about 0.07 s at 44100. Too close
  // to the end, the answer is 0, meaning no pitch.
  if (start + window + maxLag > c.samples.size()) return 0.0f;
  std::vector<double> r(maxLag + 1, 0.0);
  double best = 0.0;
  for (std::size_t lag = minLag; lag <= maxLag; ++lag) {
    double cross = 0.0, a = 0.0, b = 0.0;
    for (std::size_t i = start; i < start + window; ++i) {
      cross += static_cast<double>(c.samples[i]) * c.samples[i + lag];
      a += static_cast<double>(c.samples[i]) * c.samples[i];
      b += static_cast<double>(c.samples[i + lag]) * c.samples[i + lag];
    }
    // Dividing by the energy of both stretches keeps a fading clip from favouring short lags. A
    // silent stretch would divide by zero and is given 0 instead.
    r[lag] = a > 0.0 && b > 0.0 ? cross / std::sqrt(a * b) : 0.0;
    best = std::max(best, r[lag]);
  }
  // The two outermost lags are skipped because a peak needs a neighbour on either side. Taking the
  // first peak within a tenth of the best gives one period, so a lag of 100 samples reads as 441
  // Hz.
  for (std::size_t lag = minLag + 1; lag < maxLag; ++lag) {
    if (r[lag] >= 0.9 * best && r[lag] >= r[lag - 1] && r[lag] >= r[lag + 1]) {
      return static_cast<float>(c.sampleRate) / static_cast<float>(lag);
    }
  }
  return 0.0f;
}

struct Expected {
  std::string_view name;
  float minSeconds;
  float maxSeconds;
  bool loop;
};

// The expected catalogue. Most tests below loop over it, so a new clip needs a row here to be
// covered, and the name test fails until it has one.
const Expected kClips[] = {
    {"star", 0.2f, 0.8f, false},
    {"close_call", 0.3f, 1.0f, false},
    {"missile", 0.3f, 1.2f, false},
    {"notification", 0.3f, 1.0f, false},
    {"magnet", 0.5f, 1.5f, false},
    {"slow_down", 0.4f, 1.5f, false},
    {"hyper", 0.4f, 1.5f, false},
    {"rocket", 0.1f, 0.4f, false},
    {"fire_score", 0.4f, 1.2f, false},
    {"impact_laser", 0.06f, 0.3f, false},
    {"impact_environment", 0.15f, 0.6f, false},
    {"unused", 0.05f, 0.15f, false},
    {"power_up", 0.3f, 1.0f, false},
    {"high_score", 1.0f, 2.5f, false},
    {"mass_destruction", 1.2f, 2.5f, false},
    {"max_hit", 0.3f, 1.2f, false},
    {"no_missile", 0.3f, 0.8f, false},
    {"cooldown", 0.3f, 1.0f, false},
    {"explosion", 1.0f, 2.5f, false},
    {"end_game", 1.5f, 2.5f, false},
    {"click", 0.05f, 0.1f, false},
    {"music_game", 8.0f, 16.0f, true},
    {"music_menu", 8.0f, 16.0f, true},
};

// Both lists are sorted because the order is of no interest. Comparing them whole catches a
// missing, an extra and a doubled name alike.
TEST(ClipCatalogue, NamesExactlyTheGamesClipsOnce) {
  std::vector<std::string_view> names = clipNames();
  std::vector<std::string_view> expected;
  for (const Expected& e : kClips) expected.push_back(e.name);
  std::sort(names.begin(), names.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names, expected);
}

TEST(ClipCatalogue, EveryClipHasItsLengthAnAudibleLevelAndNoClipping) {
  for (const Expected& e : kClips) {
    SCOPED_TRACE(std::string(e.name));
    const PcmClip& c = clip(e.name);
    EXPECT_EQ(c.sampleRate, 44100);
    EXPECT_EQ(c.loop, e.loop);
    EXPECT_GE(c.seconds(), e.minSeconds);
    EXPECT_LE(c.seconds(), e.maxSeconds);
    // Checked sample by sample, since a NaN can get lost when a peak is taken as a running
    // maximum.
    EXPECT_TRUE(
        std::all_of(c.samples.begin(), c.samples.end(), [](float s) { return std::isfinite(s); }));
    EXPECT_LE(c.peak(), 0.95f);
    EXPECT_GE(c.peak(), 0.6f);
    EXPECT_GE(c.rms(), 0.08f);
  }
}

TEST(ClipCatalogue, OneShotsStartAndEndInSilence) {
  for (const Expected& e : kClips) {
    // Loops are left out: their last sample runs on into the first, so they need a smooth join and
    // not silence at the ends.
    if (e.loop) continue;
    SCOPED_TRACE(std::string(e.name));
    const PcmClip& c = clip(e.name);
    EXPECT_LT(std::fabs(c.samples.front()), 0.01f);
    EXPECT_LT(std::fabs(c.samples.back()), 0.01f);
  }
}

// Compares a new rendering with the stored one, sample for sample. Noise without a fixed seed, or
// state carried over from one call to the next, would break it.
TEST(ClipCatalogue, MakingAClipAgainGivesTheSameSamples) {
  for (const Expected& e : kClips) {
    SCOPED_TRACE(std::string(e.name));
    EXPECT_EQ(synthesizeClip(e.name).samples, clip(e.name).samples);
  }
}

TEST(ClipCatalogue, UnknownNameGivesAnEmptyClip) {
  // Near misses must not match: a capital letter, a trailing space and the mere beginning of a
  // real name. The synthesizer is called directly, which keeps these names out of the shared
  // store.
  for (std::string_view name : {"", "Star", "star ", "music"}) {
    const PcmClip c = synthesizeClip(name);
    EXPECT_TRUE(c.samples.empty()) << name;
    EXPECT_FALSE(c.loop);
    EXPECT_EQ(c.seconds(), 0.0f);
  }
}

TEST(ClipCatalogue, BrightClipsAreClearlyBrighterThanDarkOnes) {
  struct Pair {
    std::string_view brighter, darker;
  };
  // The first three pairs form a chain with a factor of 1.5 at each link, so the star has to be
  // more than 3.3 times as bright as no_missile.
  const Pair pairs[] = {{"star", "missile"},         {"missile", "explosion"},
                        {"explosion", "no_missile"}, {"impact_laser", "impact_environment"},
                        {"click", "no_missile"},     {"cooldown", "magnet"},
                        {"star", "explosion"}};
  for (const Pair& p : pairs) {
    EXPECT_GT(crossingRate(clip(p.brighter)), 1.5f * crossingRate(clip(p.darker)))
        << p.brighter << " vs " << p.darker;
  }
}

TEST(ClipCatalogue, SweepsAndRunsMoveThePitchTheWayTheirNamesSay) {
  enum class Moves { Up, Down, Not };
  struct Case {
    std::string_view name;
    float early, late;  // seconds
    Moves moves;
  };
  // The late moment still needs 3150 samples after it for pitchHz. For no_missile at 0.28 s this
  // means that the clip must last a little over 0.35 s, more than its minimum in the table.
  const Case cases[] = {{"hyper", 0.1f, 0.7f, Moves::Up},
                        {"power_up", 0.02f, 0.35f, Moves::Up},
                        {"slow_down", 0.1f, 0.5f, Moves::Down},
                        {"end_game", 0.2f, 1.8f, Moves::Down},
                        {"no_missile", 0.05f, 0.28f, Moves::Not}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    const float early = pitchHz(clip(c.name), c.early);
    const float late = pitchHz(clip(c.name), c.late);
    // A pitch of 0 means none was found. It has to stop the case here, because an early 0 would
    // pass as a rise and a late 0 as a fall.
    ASSERT_GT(early, 0.0f);
    ASSERT_GT(late, 0.0f);
    // Moving means by two semitones at least.
    switch (c.moves) {
      case Moves::Up:
        EXPECT_GT(late, early * 1.12f);
        break;
      case Moves::Down:
        EXPECT_LT(late, early / 1.12f);
        break;
      case Moves::Not:
        // Three percent is about half a semitone, well short of the two semitones that count as
        // movement.
        EXPECT_NEAR(late / early, 1.0f, 0.03f);
        break;
    }
  }
}

// Compares the first three tenths of a clip with the stretch from six to nine tenths. The last
// tenth is left out of the measure.
TEST(ClipCatalogue, BlastsDarkenAsTheyFadeAndTheStarBrightens) {
  struct Case {
    std::string_view name;
    bool brightens;
  };
  for (const Case& c : {Case{"missile", false}, Case{"explosion", false}, Case{"star", true}}) {
    const float early = crossingRate(clip(c.name), 0.0f, 0.3f);
    const float late = crossingRate(clip(c.name), 0.6f, 0.9f);
    if (c.brightens) {
      EXPECT_GT(late, early * 1.2f) << c.name;
    } else {
      EXPECT_LT(late, early / 1.2f) << c.name;
    }
  }
}

TEST(ClipCatalogue, MusicLoopsJoinWithoutAClick) {
  for (std::string_view name : {"music_game", "music_menu"}) {
    SCOPED_TRACE(std::string(name));
    const std::vector<float>& s = clip(name).samples;
    // The ordinary step is the root mean square of the differences between neighbouring samples,
    // so the limit for the join scales with the loudness and brightness of the music.
    double squares = 0.0;
    for (std::size_t i = 1; i < s.size(); ++i) {
      const double step = s[i] - s[i - 1];
      squares += step * step;
    }
    const double typicalStep = std::sqrt(squares / static_cast<double>(s.size() - 1));
    // The jump from the last sample back to the first is no bigger than an ordinary step.
    EXPECT_LT(std::fabs(s.front() - s.back()), 2.0 * typicalStep);
    // And the loop does not fade out towards its end, which would be heard as a gap.
    const std::size_t tail = s.size() / 20;
    double tailSquares = 0.0;
    for (std::size_t i = s.size() - tail; i < s.size(); ++i) tailSquares += s[i] * s[i];
    EXPECT_GT(std::sqrt(tailSquares / static_cast<double>(tail)), 0.5 * clip(name).rms());
  }
}

}  // namespace
}  // namespace vx
