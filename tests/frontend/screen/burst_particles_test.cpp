// An explosion's particles over its life, and the colour a burst borrows from what went there.
#include "frontend/screen/burst_particles.h"

#include <gtest/gtest.h>

#include <vector>

#include "frontend/screen/burst_renderer.h"

namespace vx::screen {
namespace {

std::vector<Particle> at(const BurstShape& burst, float age) {
  std::vector<Particle> out;
  burstParticles(burst, age, out);
  return out;
}

// The light a particle adds, roughly: its brightness over the area it covers.
float light(const std::vector<Particle>& particles) {
  float sum = 0;
  for (const Particle& p : particles) {
    const float length = glm::length(p.head - p.tail);
    sum += (p.colour.x + p.colour.y + p.colour.z) * p.radius * (p.radius + length);
  }
  return sum;
}

float meanReach(const std::vector<Particle>& particles, glm::vec3 centre) {
  float sum = 0;
  for (const Particle& p : particles) sum += glm::length(p.head - centre);
  return particles.empty() ? 0 : sum / static_cast<float>(particles.size());
}

const BurstShape kBurst{{10, -20, 300}, {1, 0.1f, 0.1f}, 50, 24, 1, 7};

TEST(BurstParticles, NothingShowsBeforeItStartsOrOnceItsTimeIsUp) {
  EXPECT_TRUE(at(kBurst, -0.01f).empty());
  EXPECT_TRUE(at(kBurst, 1.0f).empty());
  EXPECT_TRUE(at(kBurst, 5.0f).empty());
  BurstShape none = kBurst;
  none.seconds = 0;
  EXPECT_TRUE(at(none, 0).empty());
  EXPECT_FALSE(at(kBurst, 0).empty());
  EXPECT_FALSE(at(kBurst, 0.95f).empty());
}

TEST(BurstParticles, StartsWithAWhiteHotFlashWhateverItsColour) {
  const std::vector<Particle> first = at(kBurst, 0);
  ASSERT_FALSE(first.empty());
  const Particle& flash = first.front();
  EXPECT_GE(flash.radius, kBurst.size * 0.5f);
  EXPECT_GT(flash.colour.y, 0.8f);  // a red burst flashes white, not red
  EXPECT_GT(flash.colour.z, 0.8f);
  // A few frames later the flash is gone: nothing left is that large and that bright.
  for (const Particle& p : at(kBurst, 0.2f))
    EXPECT_FALSE(p.radius >= kBurst.size * 0.5f && p.colour.y > 0.8f);
}

TEST(BurstParticles, SparksFlyOutAndSlowDownWithinTheirReach) {
  float previous = 0, previousStep = 1e9f;
  for (float age : {0.1f, 0.2f, 0.3f}) {
    std::vector<Particle> now = at(kBurst, age);
    // The sparks are the streaks; the flash, the fireball and the embers are round.
    std::erase_if(now, [](const Particle& p) { return p.head == p.tail; });
    ASSERT_EQ(now.size(), static_cast<std::size_t>(kBurst.sparks)) << age;
    const float reach = meanReach(now, kBurst.centre);
    EXPECT_GT(reach, previous) << age;
    EXPECT_LT(reach - previous, previousStep) << age;  // slower and slower
    previousStep = reach - previous;
    previous = reach;
    for (const Particle& p : now) EXPECT_LE(glm::length(p.head - kBurst.centre), kBurst.size * 2);
  }
}

TEST(BurstParticles, FadesOverItsLife) {
  const float early = light(at(kBurst, 0.1f));
  const float middle = light(at(kBurst, 0.5f));
  const float late = light(at(kBurst, 0.9f));
  EXPECT_GT(early, middle * 2);
  EXPECT_GT(middle, late * 2);
}

TEST(BurstParticles, TheSameBurstLooksTheSameAndAnotherSeedDiffers) {
  const std::vector<Particle> a = at(kBurst, 0.3f), b = at(kBurst, 0.3f);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].head, b[i].head);
  BurstShape other = kBurst;
  other.seed = 8;
  EXPECT_NE(at(other, 0.3f).back().head, a.back().head);
}

TEST(BurstParticles, StaysWithinItsParticleCount) {
  for (int sparks : {0, 1, 24, 60}) {
    BurstShape burst = kBurst;
    burst.sparks = sparks;
    EXPECT_LE(static_cast<int>(at(burst, 0.01f).size()), particleCount(sparks)) << sparks;
    EXPECT_GE(static_cast<int>(at(burst, 0.01f).size()), sparks) << sparks;
  }
}

TEST(BurstColour, TakesTheNearestRemainsWithinReachAtFullBrightness) {
  const glm::vec3 own{1, 0.5f, 0};
  const std::vector<Remains> remains = {
      {{0, 0, 100}, {0, 0.4f, 0.2f}}, {{0, 0, 130}, {0.3f, 0, 0}}, {{0, 0, 400}, {0, 0, 1}}};
  EXPECT_EQ(burstColour(own, {0, 0, 105}, 50, remains), glm::vec3(0, 1, 0.5f));
  EXPECT_EQ(burstColour(own, {0, 0, 125}, 50, remains), glm::vec3(1, 0, 0));
  EXPECT_EQ(burstColour(own, {0, 0, 250}, 50, remains), own);  // nothing within reach
  EXPECT_EQ(burstColour(own, {0, 0, 100}, 50, {}), own);
  // Something black gives no colour to brighten: the burst keeps its own.
  EXPECT_EQ(burstColour(own, {0, 0, 100}, 50, {{{0, 0, 100}, {0, 0, 0}}}), own);
}

}  // namespace
}  // namespace vx::screen
