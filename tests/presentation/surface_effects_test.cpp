/*
 * Puts four surface effects on a bare mesh and checks the texture, tiling or glow that its
 * material ends up with. Each Surface holds a world and a second generator with the same seed;
 * where an exact result is needed, the test repeats the effect's draws on that generator in the
 * same order. Tests that loop over seeds build a new world for each one and collect the draws in a
 * set, to show that each choice can come up. Some tilings also depend on the world's clock, which
 * is read after the frame in which the effect started.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "interface/ui_manager.h"
#include "platform/object.h"
#include "platform/random.h"
#include "platform/render_attributes.h"
#include "platform/texture.h"
#include "platform/world.h"
#include "presentation/altas_texture.h"
#include "presentation/color_change_on_start.h"
#include "presentation/verity_textures.h"
#include "presentation/verity_textures1.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Makes separate textures named T0, T1 and so on, so a test can tell from the name which index was
// chosen.
std::vector<std::shared_ptr<vx::Texture>> textures(int count) {
  std::vector<std::shared_ptr<vx::Texture>> made;
  for (int i = 0; i < count; ++i) {
    auto texture = std::make_shared<vx::Texture>();
    texture->name = "T" + std::to_string(i);
    made.push_back(texture);
  }
  return made;
}

// A world with one surface and, for the galaxy, an interface manager that only holds it. The
// surface's effect is the only thing drawing from the generator.
struct Surface {
  // One seed goes to both generators. The galaxy number is in place before a test adds its effect,
  // because the effect reads it when it starts.
  explicit Surface(std::uint64_t seed, std::int32_t galaxy = 0)
      : world(vx::WorldOptions{.seed = seed, .settings = {}}), foretold(seed) {
    vx::Object& manager = world.create("UIManager");
    manager.setTag("ManagerUI");
    auto& ui = manager.add<UIManager>();
    ui.setEnabled(false);
    ui.Level_Handler = galaxy;
    renderer.material.setColor("_EmisColor", kOwnGlow);
  }
  void runTo(double seconds) {
    while (world.time().time < seconds - 1e-9) world.frame(kFrame);
  }

  // A known glow put on the material beforehand, so a test can tell whether an effect has
  // recoloured it yet.
  static constexpr vx::Color kOwnGlow{0.1f, 0.2f, 0.3f, 1};
  // Must be declared before the body and renderer, which are created from it and are ready when
  // the constructor's body runs.
  vx::World world;
  vx::Random foretold;
  vx::Object& body = world.create("Body");
  vx::MeshRenderer& renderer = body.add<vx::MeshRenderer>();
};

TEST(ColorChangeOnStartTest, TheGalaxysOwnTextureAndTheFirstForAnyGalaxyOutsideTheTwelve) {
  // Galaxies 0 to 11 have a texture of their own. 12 is the first number past the end, and -1 and
  // 40 cover the values below and far beyond; these three fall back to T0.
  const struct {
    std::int32_t galaxy;
    const char* texture;
  } cases[] = {{0, "T0"}, {5, "T5"}, {11, "T11"}, {12, "T0"}, {-1, "T0"}, {40, "T0"}};
  for (const auto& c : cases) {
    Surface surface(3, c.galaxy);
    surface.body.add<ColorChangeOnStart>().Materials = textures(12);
    surface.world.frame(kFrame);
    ASSERT_TRUE(surface.renderer.material.mainTexture) << c.galaxy;
    EXPECT_EQ(surface.renderer.material.mainTexture->name, c.texture) << c.galaxy;
  }
}

TEST(ColorChangeOnStartTest, AGlowColourAtAlphaThirtyEveryFiveToEightSecondsAndNoneBefore) {
  const std::array<vx::Color, 6> glows{{{1, 0, 0, 30},
                                        {0, 1, 1, 30},
                                        {0, 0, 1, 30},
                                        {1, 235.0f / 255, 4.0f / 255, 30},
                                        {0, 1, 0, 30},
                                        {1, 0, 1, 30}}};
  Surface surface(5);
  auto& effect = surface.body.add<ColorChangeOnStart>();
  effect.Materials = textures(12);
  surface.world.frame(kFrame);
  double changeAt = surface.world.time().time;
  std::set<std::int32_t> waits;
  for (int i = 0; i < 80; ++i) {
    // The wait is drawn before the colour, and both upper bounds are exclusive: waits are 5 to 8
    // and picks 0 to 5.
    const std::int32_t wait = surface.foretold.range(5, 9);
    const auto pick = static_cast<std::size_t>(surface.foretold.range(0, 6));
    waits.insert(wait);
    if (i == 0) {
      surface.runTo(changeAt + wait - 0.1);
      EXPECT_EQ(surface.renderer.material.getColor("_EmisColor"), Surface::kOwnGlow)
          << "the first recolouring waits out the first pause";
    }
    changeAt += wait;
    // The margin of 0.1 seconds spans six frames, so a change that lands on the frame after its
    // due time is still seen.
    surface.runTo(changeAt + 0.1);
    ASSERT_EQ(surface.renderer.material.getColor("_EmisColor"), glows[pick]) << "change " << i;
    EXPECT_EQ(effect.color, glows[pick]);
  }
  EXPECT_EQ(waits, (std::set<std::int32_t>{5, 6, 7, 8}));
}

TEST(VerityTexturesTest, ItWearsTheDrawnTextureAndTilesByTheDrawnCase) {
  std::set<std::int32_t> chosen;
  std::set<std::int32_t> cases;
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    Surface surface(seed);
    auto& effect = surface.body.add<VerityTextures>();
    effect.texture = textures(4);
    surface.world.frame(kFrame);
    // No frame runs between the effect's start and this reading, so the sine and cosine below use
    // the same time as the effect did.
    const auto t = static_cast<float>(surface.world.time().time);
    // The draws come in the order texture, two tiling amounts, case. The first amount belongs to
    // the vertical tiling and the second to the horizontal.
    const std::int32_t index = surface.foretold.range(0, 4);
    const float a = surface.foretold.range(1.0f, 1.7f);
    const float b = surface.foretold.range(1.0f, 1.7f);
    const std::int32_t k = surface.foretold.range(0, 6);
    chosen.insert(index);
    cases.insert(k);
    EXPECT_EQ(effect.randTexture, index);
    ASSERT_TRUE(surface.renderer.material.mainTexture);
    EXPECT_EQ(surface.renderer.material.mainTexture->name, "T" + std::to_string(index));
    const vx::Vec2 plain{b + std::cos(t), a + std::sin(t)};
    // Case 1 adds one to the vertical tiling and case 2 to the horizontal, while cases 3, 4 and 5
    // all give a plain 1 by 1.
    const vx::Vec2 expected = k == 0   ? plain
                              : k == 1 ? vx::Vec2{plain.x, plain.y + 1}
                              : k == 2 ? vx::Vec2{plain.x + 1, plain.y}
                                       : vx::Vec2{1, 1};
    EXPECT_FLOAT_EQ(surface.renderer.material.mainTextureScale.x, expected.x) << "case " << k;
    EXPECT_FLOAT_EQ(surface.renderer.material.mainTextureScale.y, expected.y) << "case " << k;
  }
  EXPECT_EQ(chosen.size(), 4u);
  EXPECT_EQ(cases.size(), 6u);
}

TEST(VerityTexturesTest, ItsColourChangeIsAnEightBitColourBelow255AndOpaque) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    Surface surface(seed);
    auto& effect = surface.body.add<VerityTextures>();
    surface.world.frame(kFrame);
    effect.ChangeColor();
    const vx::Color glow = surface.renderer.material.getColor("_EmisColor");
    for (const float channel : {glow.r, glow.g, glow.b}) {
      // The brightest step is 254 out of 255. The next check multiplies by 255 and expects a whole
      // number, which shows that the channel came from an eight-bit step.
      EXPECT_LE(channel, 254.0f / 255 + 1e-6f);
      EXPECT_NEAR(channel * 255, std::round(channel * 255), 1e-3);
    }
    EXPECT_EQ(glow.a, 1);
  }
}

TEST(VerityTextures1Test, ItWearsOneOfItsTexturesAtRandomAndCanDrawEveryOne) {
  std::set<std::int32_t> chosen;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    Surface surface(seed);
    auto& effect = surface.body.add<VerityTextures1>();
    effect.texture = textures(3);
    surface.world.frame(kFrame);
    // A single draw settles the texture, so one foretold value is enough.
    EXPECT_EQ(effect.randTexture, surface.foretold.range(0, 3));
    ASSERT_TRUE(surface.renderer.material.mainTexture);
    EXPECT_EQ(surface.renderer.material.mainTexture->name,
              "T" + std::to_string(effect.randTexture));
    chosen.insert(effect.randTexture);
  }
  EXPECT_EQ(chosen, (std::set<std::int32_t>{0, 1, 2}));
}

TEST(AltasTextureTest, ItNeverPicksTheSmallestScaleAndOffsetsBothWaysByOneDraw) {
  std::set<std::int32_t> picked;
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    Surface surface(seed);
    auto& atlas = surface.body.add<AltasTexture>();
    atlas.mytexture = textures(1).front();
    surface.world.frame(kFrame);
    const float c = std::cos(static_cast<float>(surface.world.time().time));
    // The range starts at 1 and stops before 10, so index 0 is out of reach and nine scales
    // remain.
    const std::int32_t i = surface.foretold.range(1, 10);
    // One draw serves both offsets; a second draw for y would break the equality checked below.
    const float r = surface.foretold.range(0.1f, 2.0f);
    picked.insert(i);
    const vx::Material& m = surface.renderer.material;
    EXPECT_EQ(m.mainTexture, atlas.mytexture);
    // The chosen scale is multiplied by the cosine of the clock, and the same product is used for
    // both directions.
    EXPECT_FLOAT_EQ(m.mainTextureScale.x, c * atlas.randomScale[static_cast<std::size_t>(i)]);
    EXPECT_EQ(m.mainTextureScale.x, m.mainTextureScale.y);
    EXPECT_FLOAT_EQ(m.mainTextureOffset.x, r);
    EXPECT_EQ(m.mainTextureOffset.x, m.mainTextureOffset.y);
    EXPECT_GE(r, 0.1f);
    EXPECT_LE(r, 2.0f);
  }
  EXPECT_EQ(picked.count(0), 0u);
  EXPECT_EQ(picked.size(), 9u) << "every other scale, 0.2 to 1.0, comes up";
}

TEST(AltasTextureTest, TheClockCanTurnTheTilingNegative) {
  Surface surface(9);
  // The clock has to get here before the effect is added, because the tiling is worked out when it
  // starts. The cosine of 2 is about -0.42 and the scales that can be drawn are positive, so the
  // result is negative whichever comes up.
  surface.runTo(2.0);  // cos(2) < 0
  auto& atlas = surface.body.add<AltasTexture>();
  surface.world.frame(kFrame);
  EXPECT_LT(surface.renderer.material.mainTextureScale.x, 0);
  EXPECT_FALSE(surface.renderer.material.mainTexture) << "no atlas from the scene, none worn";
  (void)atlas;
}

}  // namespace
}  // namespace game
