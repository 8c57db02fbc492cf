/*
 * Drives the hold-button component through whole frames of a small world and checks what reaches
 * the ship: its x position and the banking flags on its animator. The fixture builds the ship and
 * the buttons and runs one frame, so that presses land on components that have already started.
 * Tests then call the press and release handlers directly, step a counted number of frames and
 * read the results back through the player.
 */
#include "presentation/left_right_button.h"

#include <gtest/gtest.h>

#include "core/player.h"
#include "platform/animator.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A ship with its controller switched off (so it neither steers nor clamps) and an animator the
// banking shows on, and the hold buttons' component.
class LeftRightButtonTest : public ::testing::Test {
 protected:
  LeftRightButtonTest() {
    vx::Object& ship = world.create("Player");
    player = &ship.add<Player>();
    player->setEnabled(false);
    player->anim = ship.add<vx::Animator>();
    buttons = &world.create("LRBtns").add<LeftRightButton>();
    world.frame(kFrame);
  }
  void step(int frames) {
    for (int n = 0; n < frames; ++n) world.frame(kFrame);
  }
  float shipX() const { return player->object().transform().position().x; }
  const vx::Animator& banking() const { return *player->anim; }

  vx::World world;
  Player* player = nullptr;
  LeftRightButton* buttons = nullptr;
};

TEST_F(LeftRightButtonTest, AHeldButtonSlidesTheShipFiveUnitsAFrameAndBanksIt) {
  buttons->LeftButtonPointerDown();
  step(3);
  EXPECT_FLOAT_EQ(shipX(), -15);
  EXPECT_TRUE(banking().getBool("Left"));
  buttons->LeftButtonPointerUp();
  buttons->RightButtonDown();
  step(4);
  // Three frames left at 5 a frame ended at -15; four frames right add 20, which gives 5.
  EXPECT_FLOAT_EQ(shipX(), 5);
  EXPECT_TRUE(banking().getBool("Right"));
  EXPECT_FALSE(banking().getBool("Left"));
}

TEST_F(LeftRightButtonTest, TheLatestPressWinsAndEitherReleaseStopsBoth) {
  buttons->LeftButtonPointerDown();
  buttons->RightButtonDown();
  EXPECT_FALSE(buttons->left);
  EXPECT_TRUE(buttons->right);
  step(2);
  EXPECT_FLOAT_EQ(shipX(), 10);
  buttons->LeftButtonPointerUp();
  // Releasing the left button clears the right flag too, although right was the one being held, so
  // the ship stays at 10 from here on.
  EXPECT_FALSE(buttons->right);
  step(2);
  EXPECT_FLOAT_EQ(shipX(), 10);
}

TEST_F(LeftRightButtonTest, WithNoButtonHeldTheShipIsNeitherMovedNorBanked) {
  step(5);
  EXPECT_FLOAT_EQ(shipX(), 0);
  EXPECT_FALSE(banking().getBool("Left"));
  EXPECT_FALSE(banking().getBool("Right"));
  EXPECT_FALSE(banking().getBool("Idle"));
}

TEST_F(LeftRightButtonTest, SlowedTimeSlidesTheShipWithoutBankingIt) {
  player->isInSlowDown = true;
  buttons->RightButtonDown();
  step(2);
  // The slide keeps its full 5 a frame under slow-down, so two frames give 10; it is the banking
  // flag that stays unset.
  EXPECT_FLOAT_EQ(shipX(), 10);
  EXPECT_FALSE(banking().getBool("Right"));
}

}  // namespace
}  // namespace game
