/*
 * Works the HUD's buttons as a finger would and checks the player's triggers, bombs and pause
 * flag. The run starts in button mode with two stored bombs, and each control must act on the
 * player within the press itself; only the clock is read a step later.
 */
#include <gtest/gtest.h>

#include "interface/progress_keys.h"
#include "platform/widgets.h"
#include "support/game_fixture.h"

namespace game {
namespace {

class WeaponButtons : public testing::GameFixture {
 protected:
  void SetUp() override {
    // Stored before the run starts, so that dropping one bomb takes both the player's count and
    // the stored count from 2 to 1.
    write(world.settings(), keys::NoOfBombs, 2);
    startRun(world, Controls::Buttons);
    step();
  }
  vx::Object& hudChild(const char* name) { return *world.find("HUD")->findChild(name); }
};

TEST_F(WeaponButtons, HoldingTheMissileAndLaserButtonsHoldsTheTriggers) {
  struct Case {
    const char* button;
    // A pointer to a member lets one loop check both triggers.
    bool Player::*trigger;
  };
  for (const Case& c : {Case{"MissilePanel", &Player::isFiringMisseles},
                        Case{"LaserButton", &Player::isFiringRockets}}) {
    vx::Object& button = hudChild(c.button);
    button.setActive(true);
    vx::pointerDown(button);
    EXPECT_TRUE(player().*c.trigger) << c.button;
    step(3);
    EXPECT_TRUE(player().*c.trigger) << c.button << " stays held";
    vx::pointerUp(button);
    EXPECT_FALSE(player().*c.trigger) << c.button;
  }
}

TEST_F(WeaponButtons, TheBombButtonDropsABomb) {
  vx::Object& bomb = hudChild("BombPanel");
  bomb.setActive(true);
  vx::clickWidget(bomb);
  EXPECT_EQ(player().NoOfBombs, 1);
  EXPECT_EQ(read(world.settings(), keys::NoOfBombs), 1);
}

TEST_F(WeaponButtons, ThePauseButtonPausesAndResumesTheRun) {
  vx::Object& pause = hudChild("PauseBtn");
  vx::clickWidget(pause);
  EXPECT_TRUE(player().Paused);
  step();
  EXPECT_EQ(world.time().timeScale, 0);
  vx::clickWidget(pause);
  EXPECT_FALSE(player().Paused);
  // The flag flips on the click, but the time scale is read only after a frame has run.
  step();
  EXPECT_EQ(world.time().timeScale, 1);
}

}  // namespace
}  // namespace game
