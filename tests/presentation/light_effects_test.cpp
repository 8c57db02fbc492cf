/*
 * Runs four colour effects on one lamp object and checks which colour shows at which moment. Each
 * test adds an effect, runs the frame it starts in, and then repeats the effect's draws on a
 * second generator with the same seed to know the colour and the wait in advance. Time moves
 * through runTo, which samples the colour on both sides of an expected change. The draws must be
 * repeated in the effect's own order and number, or the two generators drift apart and each later
 * comparison fails. The last test needs no draws, as it follows a fixed cycle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <vector>

#include "platform/object.h"
#include "platform/random.h"
#include "platform/render_attributes.h"
#include "platform/world.h"
#include "presentation/background_color_change.h"
#include "presentation/change_light.h"
#include "presentation/light_color_changer.h"
#include "presentation/main_menu_light.h"

namespace game {
namespace {

constexpr std::uint64_t kSeed = 11;
// Every wait here is a whole or half number of seconds, which quarter-second frames hit exactly.
constexpr float kFrame = 0.25f;
const vx::Color kSceneColour{0.3f, 0.3f, 0.3f, 1};
const vx::Color kRed{1, 0, 0, 1};
const vx::Color kGreen{0, 1, 0, 1};
const vx::Color kBlue{0, 0, 1, 1};
const vx::Color kWhite{1, 1, 1, 1};
const vx::Color kYellow{1, 235.0f / 255, 4.0f / 255, 1};
const vx::Color kMagenta{1, 0, 1, 1};
const vx::Color kGrey{0.5f, 0.5f, 0.5f, 1};

// One lit object whose effect is the only thing drawing from the world's generator, so a
// generator of the same seed foretells every draw.
class LightEffectTest : public ::testing::Test {
 protected:
  LightEffectTest() { light.color = kSceneColour; }

  // Stops at the first frame at or past the given time, and runs no frame if that time has already
  // been reached. The small tolerance keeps a rounding error in the clock from costing an extra
  // frame.
  void runTo(double seconds) {
    while (world.time().time < seconds - 1e-9) world.frame(kFrame);
  }
  // Starts the effect and returns the time of the frame it started in.
  double begin() {
    world.frame(kFrame);
    return world.time().time;
  }

  vx::World world{vx::WorldOptions{.seed = kSeed, .settings = {}}};
  // Must be seeded like the world above, and nothing else may draw from either generator during a
  // test.
  vx::Random foretold{kSeed};
  vx::Object& lamp = world.create("Lamp");
  vx::Light& light = lamp.add<vx::Light>();
};

// Maps a draw of 15 to 29 to its colour by using n - 15 as the index: 15 and 16 give red, 17
// yellow, 24 to 27 grey, 28 and 29 white. A number outside that range would index past the table.
vx::Color changeLightColour(std::int32_t n) {
  const std::array<vx::Color, 15> byDraw{kRed,  kRed,  kYellow, kMagenta, kMagenta,
                                         kBlue, kBlue, kGreen,  kGreen,   kGrey,
                                         kGrey, kGrey, kGrey,   kWhite,   kWhite};
  return byDraw[static_cast<std::size_t>(n - 15)];
}

TEST_F(LightEffectTest, ChangeLightHoldsEachColourForTheNumberOfSecondsThatChoseIt) {
  lamp.add<ChangeLight>();
  double changeAt = begin();
  std::set<std::int32_t> drawn;
  vx::Color previous = kSceneColour;
  for (int i = 0; i < 400; ++i) {
    // The upper bound is exclusive for whole numbers, so this gives 15 to 29, as the checks after
    // the loop confirm.
    const std::int32_t n = foretold.range(15, 30);
    drawn.insert(n);
    // The first colour appears in the starting frame, so there is no earlier moment at which to
    // look for the previous one.
    if (i > 0) {
      runTo(changeAt - 0.5);
      ASSERT_EQ(light.color, previous) << "draw " << i << " came early";
    }
    runTo(changeAt + 0.5);
    ASSERT_EQ(light.color, changeLightColour(n)) << "draw " << i << " was " << n;
    previous = light.color;
    // The same number picks the colour and its duration: a draw of 17 shows yellow and puts the
    // next change 17 seconds later.
    changeAt += n;
  }
  EXPECT_EQ(drawn.size(), 15u) << "every number from 15 to 29 was tried";
  EXPECT_EQ(*drawn.begin(), 15);
  EXPECT_EQ(*drawn.rbegin(), 29);
}

TEST_F(LightEffectTest, ChangeLightReplacesTheScenesColourAtOnce) {
  lamp.add<ChangeLight>();
  begin();
  EXPECT_EQ(light.color, changeLightColour(foretold.range(15, 30)));
}

TEST_F(LightEffectTest, LightColorChangerTakesItsTableColourAndPausesThreeOrFourSeconds) {
  const std::array<vx::Color, 9> table{{{200, 255, 0, 255},
                                        {200, 255, 0, 255},
                                        {0, 25, 255, 255},
                                        {100, 0, 0, 255},
                                        {100, 28, 0, 255},
                                        {10, 25, 255, 255},
                                        {100, 255, 0, 255},
                                        {1, 0, 0, 255},
                                        {0, 1, 0, 255}}};
  lamp.add<LightColorChanger>();
  double changeAt = begin();
  std::set<std::int32_t> rows;
  std::set<std::int32_t> waits;
  int limeGreen = 0;
  constexpr int kDraws = 900;
  for (int i = 0; i < kDraws; ++i) {
    // The row is drawn before the wait; swapping these two lines would put the foretold values out
    // of step with the effect.
    const std::int32_t k = foretold.range(0, 9);
    const std::int32_t w = foretold.range(3, 5);
    rows.insert(k);
    waits.insert(w);
    runTo(changeAt + 0.5);
    ASSERT_EQ(light.color, table[static_cast<std::size_t>(k)]) << "draw " << i;
    if (light.color == vx::Color{200, 255, 0, 255}) ++limeGreen;
    changeAt += w;
  }
  EXPECT_EQ(rows.size(), 9u);
  EXPECT_EQ(waits, (std::set<std::int32_t>{3, 4}));
  // Two rows of nine hold the first colour: about 200 of 900 draws.
  EXPECT_GT(limeGreen, 150);
  EXPECT_LT(limeGreen, 250);
}

TEST_F(LightEffectTest, MainMenuLightWithNoDelayChangesEveryTimerSeconds) {
  auto& changer = lamp.add<MainMenuLight>();
  changer.DealyTime = 0;
  changer.Timer = 2;
  const std::array<vx::Color, 4> colours{kBlue, kRed, kGreen, kMagenta};
  const double start = begin();
  for (int i = 0; i < 60; ++i) {
    const vx::Color expected = colours[static_cast<std::size_t>(foretold.range(0, 4))];
    runTo(start + 2 * i + 0.5);
    ASSERT_EQ(light.color, expected) << "change " << i;
    // With quarter-second frames this is the last frame before the next change, due at 2 * (i +
    // 1).
    runTo(start + 2 * i + 1.75);
    ASSERT_EQ(light.color, expected) << "still change " << i;
  }
}

TEST_F(LightEffectTest, MainMenuLightKeepsItsSceneColourForTheDelayThenHoldsTimerPlusDelay) {
  auto& changer = lamp.add<MainMenuLight>();
  changer.DealyTime = 1.5f;
  changer.Timer = 3.5f;
  const std::array<vx::Color, 4> colours{kBlue, kRed, kGreen, kMagenta};
  const double start = begin();
  runTo(start + 1.25);
  EXPECT_EQ(light.color, kSceneColour);
  for (int i = 0; i < 20; ++i) {
    const vx::Color expected = colours[static_cast<std::size_t>(foretold.range(0, 4))];
    // The first change comes after the delay of 1.5, and later ones follow every 3.5 + 1.5 = 5
    // seconds. For i = 2 the change is due at 11.5, so it is checked at 11.75 and again at 16.25,
    // one frame before the next.
    runTo(start + 1.5 + 5 * i + 0.25);
    ASSERT_EQ(light.color, expected) << "change " << i;
    runTo(start + 1.5 + 5 * i + 4.75);
    ASSERT_EQ(light.color, expected) << "held " << i;
  }
}

// Adds a sprite to the same lamp object, since the background effect colours a sprite and not the
// light.
class BackgroundColorChangeTest : public LightEffectTest {
 protected:
  vx::SpriteRenderer& sprite = lamp.add<vx::SpriteRenderer>();
};

TEST_F(BackgroundColorChangeTest, TheRandomColourWrittenSecondIsTheOneShownEveryTenSeconds) {
  sprite.color = kSceneColour;
  lamp.add<BackgroundColorChange>();
  const double start = begin();
  for (int i = 0; i < 12; ++i) {
    // One foretold colour per change is enough to stay in step with the effect. The three pairs
    // bound hue, saturation and value, each between 0.5 and 1.
    const vx::Color expected = vx::randomColorHsv(foretold, 0.5f, 1, 0.5f, 1, 0.5f, 1);
    runTo(start + 10 * i + 0.5);
    ASSERT_EQ(sprite.color, expected) << "change " << i;
    EXPECT_EQ(sprite.color.a, 1);
    // A value of at least a half leaves no colour darker than half a channel.
    EXPECT_GE(std::max({sprite.color.r, sprite.color.g, sprite.color.b}), 0.5f - 1e-6f);
    runTo(start + 10 * i + 9.5);
    ASSERT_EQ(sprite.color, expected) << "held " << i;
  }
}

TEST_F(BackgroundColorChangeTest, TheFixedCycleRunsItsTenColoursAtAlphaThreeAndStartsOver) {
  auto& change = lamp.add<BackgroundColorChange>();
  // The component is switched off and its routine is started by hand below, so the sprite it
  // colours is assigned here as well.
  change.setEnabled(false);
  change.mySprite = sprite;
  const std::array<vx::Color, 10> cycle{{{1, 1, 1, 3},
                                         {200, 255, 0, 3},
                                         {3, 255, 0, 3},
                                         {3, 28, 0, 3},
                                         {3, 0, 0, 3},
                                         {0, 25, 255, 3},
                                         {10, 25, 3, 3},
                                         {1, 0, 0, 3},
                                         {0, 1, 0, 3},
                                         {0, 0, 1, 3}}};
  change.startRoutine(change.changeColor());
  const double start = world.time().time;
  for (int i = 0; i < 23; ++i) {
    // Samples the middle of each ten-second hold. The 23 samples cover the cycle twice and then
    // three more colours: i = 13 looks at 135 seconds and expects entry 3.
    runTo(start + 10 * i + 5);
    ASSERT_EQ(sprite.color, cycle[static_cast<std::size_t>(i % 10)]) << "at " << 10 * i + 5;
  }
}

}  // namespace
}  // namespace game
