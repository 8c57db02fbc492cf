// Generated images: right size, the same bytes every time, and real content.
#include "frontend/screen/texture_gen.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace vx::screen {
namespace {

// What a generator should produce, next to a call that makes it; make is a function and not a
// finished image, so the test can run it twice and compare the results.
struct Generator {
  std::string name;
  int width;
  int height;
  std::function<Image()> make;
};

const glm::vec4 kNavy(0.05f, 0.05f, 0.2f, 1.0f), kTeal(0.1f, 0.7f, 0.8f, 1.0f);

std::vector<Generator> generators() {
  return {
      {"noise", 64, 32, [] { return valueNoise(64, 32, 4, 3, 11, kNavy, kTeal); }},
      {"bands", 48, 40, [] { return stripes(48, 40, 5, true, kNavy, kTeal); }},
      {"stars", 128, 128, [] { return starField(128, 128, 200, 3); }},
      {"glow", 33, 33, [] { return radialGlow(33, 2.0f); }},
      {"checker", 30, 20, [] { return checker(30, 20, 5, kNavy, kTeal); }},
  };
}

TEST(TextureGen, EveryGeneratorFillsItsSizeTheSameWayEachTimeWithVariedPixels) {
  for (const Generator& g : generators()) {
    SCOPED_TRACE(g.name);
    const Image image = g.make();
    EXPECT_EQ(image.width, g.width);
    EXPECT_EQ(image.height, g.height);
    // Four bytes a pixel. This is an ASSERT because the loop below reads every pixel of the stated
    // size.
    ASSERT_EQ(image.rgba.size(), static_cast<std::size_t>(g.width * g.height * 4));
    EXPECT_EQ(image.rgba, g.make().rgba);
    std::set<std::uint32_t> distinct;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        const glm::u8vec4 p = image.pixel(x, y);
        // The four channels are packed into one number so the set can count different colours. Two
        // is the least asked for, as the checker is given only two.
        distinct.insert(static_cast<std::uint32_t>(p.x) << 24 |
                        static_cast<std::uint32_t>(p.y) << 16 |
                        static_cast<std::uint32_t>(p.z) << 8 | p.w);
      }
    }
    EXPECT_GE(distinct.size(), 2u);
  }
}

TEST(TextureGen, SeedsChangeNoiseAndStars) {
  // The calls in each pair differ only in their seed, 1 against 2.
  EXPECT_NE(valueNoise(32, 32, 4, 2, 1, kNavy, kTeal).rgba,
            valueNoise(32, 32, 4, 2, 2, kNavy, kTeal).rgba);
  EXPECT_NE(starField(64, 64, 50, 1).rgba, starField(64, 64, 50, 2).rgba);
}

TEST(TextureGen, NoiseStaysBetweenItsColoursAndTilesAcrossTheEdge) {
  const Image image = valueNoise(64, 64, 4, 1, 5, kNavy, kTeal);
  int worstSeam = 0, worstStep = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const glm::u8vec4 p = image.pixel(x, y);
      // 0.05 * 255 is 12.75 and 0.7 * 255 is 178.5, so these bounds hold whether a channel is
      // rounded or cut down to a whole number.
      ASSERT_GE(p.y, 12);   // navy's green, rounded
      ASSERT_LE(p.y, 179);  // teal's green
      if (x > 0) worstStep = std::max(worstStep, std::abs(p.y - image.pixel(x - 1, y).y));
    }
    worstSeam = std::max(worstSeam, std::abs(image.pixel(0, y).y - image.pixel(63, y).y));
  }
  // Across the wrap the image changes no more than between any two neighbours inside it.
  EXPECT_LE(worstSeam, worstStep + 1);
}

TEST(TextureGen, StarFieldIsOpaqueBlackWithBrightPoints) {
  const Image image = starField(128, 128, 100, 9);
  int black = 0, bright = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const glm::u8vec4 p = image.pixel(x, y);
      ASSERT_EQ(p.w, 255);
      // More than 14745 of the 16384 pixels must stay black, which leaves 100 stars about 16
      // pixels each at most.
      if (p.x == 0 && p.y == 0 && p.z == 0) ++black;
      // Red or blue may be the strong channel, so a star tinted either way counts.
      if (p.x > 200 || p.z > 200) ++bright;
    }
  }
  EXPECT_GT(black, 128 * 128 * 9 / 10);
  EXPECT_GT(bright, 5);
}

TEST(TextureGen, GlowIsOpaqueInTheMiddleAndClearAtTheEdges) {
  // An odd size gives the glow an exact middle pixel, 32. Pixels 20 and 44 below are both 12 away
  // from it.
  const Image glow = radialGlow(65, 1.5f);
  EXPECT_GT(glow.pixel(32, 32).w, 250);
  EXPECT_EQ(glow.pixel(0, 0).w, 0);
  EXPECT_EQ(glow.pixel(0, 32).w, 0);
  EXPECT_GT(glow.pixel(32, 32).w, glow.pixel(40, 32).w);
  EXPECT_GT(glow.pixel(40, 32).w, glow.pixel(50, 32).w);
  EXPECT_EQ(glow.pixel(20, 32), glow.pixel(44, 32));  // symmetric
}

TEST(TextureGen, CheckerAlternatesByCell) {
  const Image image = checker(20, 20, 5, kNavy, kTeal);
  // With cells of 5, pixels 0 to 4 share a cell and 5 starts the next. Stepping one cell both
  // across and down returns to the first colour.
  EXPECT_EQ(image.pixel(0, 0), image.pixel(4, 4));
  EXPECT_NE(image.pixel(4, 0), image.pixel(5, 0));
  EXPECT_EQ(image.pixel(0, 0), image.pixel(5, 5));
}

}  // namespace
}  // namespace vx::screen
