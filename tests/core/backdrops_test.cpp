/*
 * Checks two scrolling backdrops, a star field that also grows and changes colour and a striped
 * band, against the clock of a simulated track world. The fixture puts both on one world with
 * different speeds, steps whole frames, then reads scale, colour and texture offset back. The
 * ship's dead and Paused flags are the shared state that both respond to, in different ways. Frame
 * counts matter, because growth is tied to a timer that compounds each frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/barrier.h"
#include "core/stars.h"
#include "core/track_world.h"

namespace game {
namespace {

class BackdropTest : public testing::TrackWorld {
 protected:
  vx::Object& field = world.create("StarField");
  vx::MeshRenderer& sky = field.add<vx::MeshRenderer>();
  Stars& stars = field.add<Stars>();
  vx::Object& band = world.create("Band");
  vx::MeshRenderer& stripes = band.add<vx::MeshRenderer>();
  Barrier& barrier = band.add<Barrier>();

  // Different speeds keep the two offsets apart, and pure blue is a known starting glow, so a
  // later change of colour can be detected.
  BackdropTest() {
    stars.speed = 0.25f;
    barrier.speed = 0.5f;
    sky.material.setColor("_EmisColor", vx::Color{0, 0, 1, 1});
  }
  float now() const { return static_cast<float>(world.time().time); }
};

TEST_F(BackdropTest, TheStarFieldGrowsTenUnitsOnTheFrameItsTimerPassesTenAboutEvery2Point3s) {
  // The timer grows by a sixtieth of itself each frame: past 10 on the 140th frame.
  step(139);
  EXPECT_EQ(field.transform().localScale(), vx::Vec3(1, 1, 1));
  step();
  EXPECT_EQ(field.transform().localScale(), vx::Vec3(310, 310, 300));
  EXPECT_EQ(stars.timer, 1);
  step(140);
  EXPECT_EQ(field.transform().localScale(), vx::Vec3(320, 320, 300));
}

// Ten growths of 140 frames bring SizeY from 300 to 400. The eleventh still shows 410, then puts
// SizeY back to 300 and draws the colour, so the twelfth shows 310 again.
TEST_F(BackdropTest, AfterFourHundredTenItStartsAgainAtThreeHundredTenInANewOpaqueColour) {
  step(140 * 10);
  EXPECT_EQ(stars.SizeY, 400);
  EXPECT_EQ(sky.material.getColor("_EmisColor"), (vx::Color{0, 0, 1, 1}));
  step(140);
  EXPECT_EQ(field.transform().localScale(), vx::Vec3(410, 410, 300));
  EXPECT_EQ(stars.SizeY, 300);
  const vx::Color glow = sky.material.getColor("_EmisColor");
  EXPECT_NE(glow, (vx::Color{0, 0, 1, 1}));
  EXPECT_EQ(glow.a, 1);
  step(140);
  EXPECT_EQ(field.transform().localScale(), vx::Vec3(310, 310, 300));
}

TEST_F(BackdropTest, NewColoursUseWholeChannelValuesBelowTheTop) {
  step();
  for (int i = 0; i < 300; ++i) {
    stars.ChangeColor();
    const vx::Color c = sky.material.getColor("_EmisColor");
    for (float channel : {c.r, c.g, c.b}) {
      // Scaling by 255 must give a whole number: 127 / 255 passes, while 0.5 would give 127.5 and
      // fail. The top value, 255, is never expected.
      const float level = channel * 255;
      EXPECT_NEAR(level, std::round(level), 1e-3);
      EXPECT_LE(std::round(level), 254);
    }
    EXPECT_EQ(c.a, 1);
  }
}

TEST_F(BackdropTest, BothTexturesScrollWithTheRunsTimeAndSnapToZeroWhileTheShipIsDead) {
  step(30);
  EXPECT_FLOAT_EQ(sky.material.mainTextureOffset.x, 0.25f * now());
  EXPECT_FLOAT_EQ(sky.material.mainTextureOffset.y, 0.25f * now());
  EXPECT_EQ(stripes.material.mainTextureOffset.x, 0);
  EXPECT_FLOAT_EQ(stripes.material.mainTextureOffset.y, 0.5f * now());

  ship.dead = true;
  step();
  EXPECT_EQ(sky.material.mainTextureOffset, vx::Vec2(0, 0));
  EXPECT_EQ(stripes.material.mainTextureOffset, vx::Vec2(0, 0));
  const vx::Vec3 size = field.transform().localScale();
  // 400 frames would cover two growths of 140 if the timer ran on while dead.
  step(400);
  EXPECT_EQ(field.transform().localScale(), size) << "no growth while dead";

  ship.dead = false;
  step();
  EXPECT_FLOAT_EQ(sky.material.mainTextureOffset.x, 0.25f * now());
  EXPECT_FLOAT_EQ(stripes.material.mainTextureOffset.y, 0.5f * now());
}

// The offset is time times speed rather than a running sum, so a pause shows zero, not the last
// position.
TEST_F(BackdropTest, TheBandHoldsStillWhilePausedAndWaitsAStepToFindTheShip) {
  step();
  EXPECT_EQ(stripes.material.mainTextureOffset, vx::Vec2(0, 0)) << "the first step only looks";
  EXPECT_EQ(barrier.playerGo.get(), &shipObject);
  step();
  EXPECT_FLOAT_EQ(stripes.material.mainTextureOffset.y, 0.5f * now());
  ship.Paused = true;
  step();
  EXPECT_EQ(stripes.material.mainTextureOffset, vx::Vec2(0, 0));
  EXPECT_NE(sky.material.mainTextureOffset, vx::Vec2(0, 0)) << "pause does not stop the field";
}

}  // namespace
}  // namespace game
