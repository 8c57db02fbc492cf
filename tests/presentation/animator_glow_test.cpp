/*
 * Checks how animator triggers drive an image's colour and a child halo. The fixture puts Image,
 * Animator and AnimatorGlow on one card and hands the glow its halo and two colours. Each test
 * sets triggers, runs frames and reads the results.
 */
#include "presentation/animator_glow.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/animator.h"
#include "platform/object.h"
#include "platform/widgets.h"
#include "platform/world.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Red is 0 at rest and 1 when bright, so the red channel alone shows how far the image is between
// the two colours.
const vx::Color kRest{0, 0, 0.5f, 1};
const vx::Color kBright{1, 1, 1, 1};

class AnimatorGlowTest : public ::testing::Test {
 protected:
  AnimatorGlowTest() {
    vx::Object& card = world.create("Card");
    image = &card.add<vx::Image>();
    animator = &card.add<vx::Animator>();
    halo = &world.create("Halo", &card);
    // Hidden at first, so a lit halo has to come from the glow trigger.
    halo->setActive(false);
    glow = &card.add<AnimatorGlow>();
    glow->halo = *halo;
    glow->restColour = kRest;
    glow->glowColour = kBright;
  }

  vx::World world;
  vx::Image* image = nullptr;
  vx::Animator* animator = nullptr;
  vx::Object* halo = nullptr;
  AnimatorGlow* glow = nullptr;
};

TEST_F(AnimatorGlowTest, GlowLightsTheHaloAndPulsesTheImageBetweenItsColours) {
  animator->setTrigger("idle");
  // Both triggers are set before any frame runs, and the later one must win from the first frame
  // on.
  animator->setTrigger("glow");
  // Each extreme starts at the opposite end of the range, so the first sample can replace both.
  float dimmest = 1;
  float brightest = 0;
  for (int i = 0; i < 60; ++i) {
    world.frame(kFrame);
    EXPECT_TRUE(halo->activeSelf());
    dimmest = std::min(dimmest, image->color.r);
    brightest = std::max(brightest, image->color.r);
  }
  EXPECT_GT(dimmest, kRest.r) << "a glowing image never falls back to rest";
  EXPECT_GT(brightest, 0.9f);
  EXPECT_GT(brightest - dimmest, 0.4f) << "it pulses";
}

TEST_F(AnimatorGlowTest, IdleRestsTheImageAndHidesTheHalo) {
  animator->setTrigger("glow");
  world.frame(kFrame);
  animator->setTrigger("idle");
  world.frame(kFrame);
  EXPECT_FALSE(halo->activeSelf());
  EXPECT_EQ(image->color, kRest);
  EXPECT_FALSE(glow->glowing());
}

}  // namespace
}  // namespace game
