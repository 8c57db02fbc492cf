// The tip drawn when its text first shows.
#include "interface/random_tips.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "platform/object.h"
#include "platform/world.h"

namespace game {
namespace {

// Builds a new world for each seed and returns the text left after its first frame, so a given
// seed stands for one independent draw.
std::string tipDrawnWithSeed(std::uint64_t seed) {
  vx::World world{vx::WorldOptions{.seed = seed, .settings = {}}};
  vx::Object& box = world.create("TipText");
  auto& text = box.add<vx::Text>();
  box.add<RandomTips>().mytext = text;
  world.frame(1.0f / 60.0f);
  return text.text;
}

TEST(RandomTips, OverManySeedsEveryOneOfTheTwentyFourTipsAppearsAndNothingElse) {
  std::set<std::string> seen;
  // The seeds are fixed, so the outcome is repeatable; an even spread would give each of the 24
  // tips about 62 draws.
  for (std::uint64_t seed = 1; seed <= 1500; ++seed) seen.insert(tipDrawnWithSeed(seed));
  EXPECT_EQ(seen.size(), 24u);
  EXPECT_TRUE(seen.count("• You Can collect unique Objects that contains smoke."));
  EXPECT_TRUE(seen.count("• Stars can be collected even if you pass by them "));
  EXPECT_TRUE(seen.count("• Dark Matter is essential for Brutal Hits"));
  EXPECT_FALSE(seen.count("• Kaboom Destroys all the obstacles."));
  EXPECT_FALSE(seen.count("• You'll not collide with objects whose origin is out of your bounds."));
  // Searching backwards from position 0 can match only at the very start, so this tests for the
  // leading bullet.
  for (const std::string& tip : seen) EXPECT_EQ(tip.rfind("• ", 0), 0u) << tip;
}

TEST(RandomTips, TheTipIsChosenWhenItsTextFirstShows) {
  vx::World world;
  vx::Object& screen = world.create("LoadingScreen");
  vx::Object& box = world.create("TipText", &screen);
  auto& text = box.add<vx::Text>();
  text.text = "waiting";
  box.add<RandomTips>().mytext = text;
  // The box itself stays active and is hidden through its parent, which is enough to hold the draw
  // back until the screen is shown.
  screen.setActive(false);
  world.frame(1.0f / 60.0f);
  EXPECT_EQ(text.text, "waiting");
  screen.setActive(true);
  world.frame(1.0f / 60.0f);
  EXPECT_EQ(text.text.rfind("• ", 0), 0u) << text.text;
}

}  // namespace
}  // namespace game
