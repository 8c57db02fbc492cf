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
  static std::map<std::string, PcmClip, std::less<>> made;
  auto found = made.find(name);
  if (found == made.end()) found = made.emplace(std::string(name), synthesizeClip(name)).first;
  return found->second;
}

// Zero crossings per sample over a stretch of a clip: a rough measure of how bright it is.
float crossingRate(const PcmClip& c, float fromFraction = 0.0f, float toFraction = 1.0f) {
  const auto n = static_cast<float>(c.samples.size());
  const auto from = static_cast<std::size_t>(fromFraction * n);
  const auto to = static_cast<std::size_t>(toFraction * n);
  int crossings = 0;
  for (std::size_t i = from + 1; i < to; ++i) {
    if ((c.samples[i - 1] < 0.0f) != (c.samples[i] < 0.0f)) ++crossings;
  }
  return static_cast<float>(crossings) / static_cast<float>(to - from);
}

struct Expected {
  std::string_view name;
  float minSeconds;
  float maxSeconds;
  bool loop;
};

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
    EXPECT_TRUE(
        std::all_of(c.samples.begin(), c.samples.end(), [](float s) { return std::isfinite(s); }));
    EXPECT_LE(c.peak(), 0.95f);
    EXPECT_GE(c.peak(), 0.6f);
    EXPECT_GE(c.rms(), 0.08f);
  }
}

TEST(ClipCatalogue, OneShotsStartAndEndInSilence) {
  for (const Expected& e : kClips) {
    if (e.loop) continue;
    SCOPED_TRACE(std::string(e.name));
    const PcmClip& c = clip(e.name);
    EXPECT_LT(std::fabs(c.samples.front()), 0.01f);
    EXPECT_LT(std::fabs(c.samples.back()), 0.01f);
  }
}

TEST(ClipCatalogue, MakingAClipAgainGivesTheSameSamples) {
  for (const Expected& e : kClips) {
    SCOPED_TRACE(std::string(e.name));
    EXPECT_EQ(synthesizeClip(e.name).samples, clip(e.name).samples);
  }
}

TEST(ClipCatalogue, UnknownNameGivesAnEmptyClip) {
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
  const Pair pairs[] = {{"star", "missile"},         {"missile", "explosion"},
                        {"explosion", "no_missile"}, {"impact_laser", "impact_environment"},
                        {"click", "no_missile"},     {"cooldown", "magnet"},
                        {"star", "explosion"}};
  for (const Pair& p : pairs) {
    EXPECT_GT(crossingRate(clip(p.brighter)), 1.5f * crossingRate(clip(p.darker)))
        << p.brighter << " vs " << p.darker;
  }
}

TEST(ClipCatalogue, SweepsAndRunsMoveTheWayTheirNamesSay) {
  struct Case {
    std::string_view name;
    bool rises;
  };
  const Case cases[] = {{"hyper", true},      {"power_up", true}, {"star", true},
                        {"slow_down", false}, {"missile", false}, {"explosion", false},
                        {"end_game", false}};
  for (const Case& c : cases) {
    const float early = crossingRate(clip(c.name), 0.0f, 0.3f);
    const float late = crossingRate(clip(c.name), 0.6f, 0.9f);
    if (c.rises) {
      EXPECT_GT(late, early * 1.05f) << c.name;
    } else {
      EXPECT_LT(late, early / 1.05f) << c.name;
    }
  }
}

TEST(ClipCatalogue, MusicLoopsJoinWithoutAClick) {
  for (std::string_view name : {"music_game", "music_menu"}) {
    SCOPED_TRACE(std::string(name));
    const std::vector<float>& s = clip(name).samples;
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
