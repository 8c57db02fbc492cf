/*
 * Checks the ship's set-up and its frame-by-frame behaviour: steering, the clamp to the track,
 * animation flags, time scale, input clearing and the health bar. A test normally starts a run,
 * changes the input or the ship's public fields, steps some frames and reads the result. The ship
 * acts on such changes during a frame, so a check made before the step would still see the old
 * state. Only the animation test calls the ship's method directly.
 */
#include <gtest/gtest.h>

#include "interface/progress_keys.h"
#include "platform/animator.h"
#include "support/game_fixture.h"

namespace game {
namespace {

using testing::GameFixture;

class PlayerTest : public GameFixture {
 protected:
  // Runs one frame after the start so that the set-up has taken effect. The tilt is still zero
  // then, which leaves the ship centred at x = 0.
  void startTilt() {
    startRun(world, Controls::Tilt);
    step();
  }
  vx::Animator& anim() { return *player().anim; }
  // Joins the names of the flags that are on, in a fixed order. Comparing with a single name
  // therefore also proves that the other two are off; Left and Idle together would give
  // "LeftIdle".
  std::string flags() {
    std::string out;
    for (const char* flag : {"Left", "Right", "Idle"}) {
      if (anim().getBool(flag)) out += flag;
    }
    return out;
  }
};

TEST_F(PlayerTest, WaitsSwitchedOffAndDeadUntilARunStarts) {
  step(10);
  EXPECT_TRUE(player().dead);
  EXPECT_FALSE(player().enabled());
  EXPECT_EQ(world.scheduler().routineCount(player()), 0u);
}

TEST_F(PlayerTest, SetUpLeavesTheShipAliveCentredAtFullHealthWithBothWeaponRoutines) {
  startTilt();
  EXPECT_FALSE(player().dead);
  EXPECT_EQ(player().health, 100);
  EXPECT_EQ(player().speed, 5);
  EXPECT_EQ(ship().transform().position(), vx::Vec3(0, -300, 35));
  EXPECT_EQ(world.time().timeScale, 1);
  EXPECT_EQ(world.scheduler().routineCount(player()), 2u);
  EXPECT_EQ(player().PlayerLoading, 20);
  EXPECT_TRUE(player().aim->activeSelf());
  EXPECT_TRUE(world.application().screenNeverSleeps);
}

TEST_F(PlayerTest, AnEmptyStoreGivesNoBombsTenSecondPowerUpsAndAQuarterHeatPerShot) {
  startTilt();
  EXPECT_EQ(player().NoOfBombs, 0);
  for (int duration : {player().MagnetTime, player().SlowDownTime, player().HyperVelocityTime,
                       player().ShieldTimer}) {
    EXPECT_EQ(duration, 10);
  }
  EXPECT_EQ(player().CoolDownDuration, 0.25f);
}

TEST_F(PlayerTest, SetUpReadsTheStoredBombsAndDurations) {
  // The values go into the store before the run starts, because the set-up is what copies them
  // into the ship.
  write(world.settings(), keys::NoOfBombs, 3);
  write(world.settings(), keys::ShieldTimer, 22);
  write(world.settings(), keys::CoolDownDuration, 0.215f);
  startTilt();
  EXPECT_EQ(player().NoOfBombs, 3);
  EXPECT_EQ(player().ShieldTimer, 22);
  EXPECT_EQ(player().CoolDownDuration, 0.215f);
}

TEST_F(PlayerTest, AFullTiltMovesFiveUnitsAFrameAndStopsAtTheEdge) {
  startTilt();
  world.input().acceleration.x = 1;
  step(10);
  EXPECT_FLOAT_EQ(ship().transform().position().x, 50);
  // Thirty more frames at 5 units would reach 200, so the ship must stop at 150. On the way back,
  // 60 of the 80 frames are enough to reach -150.
  step(30);
  EXPECT_EQ(ship().transform().position(), vx::Vec3(150, -300, 35));
  world.input().acceleration.x = -1;
  step(80);
  EXPECT_EQ(ship().transform().position(), vx::Vec3(-150, -300, 35));
}

TEST_F(PlayerTest, TheClampPutsTheShipBackOnTheTrackInTheSameFrameEvenWhenDeadOrPaused) {
  startTilt();
  struct Case {
    bool dead, paused;
  };
  for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
    player().dead = c.dead;
    player().Paused = c.paused;
    // Only x has a range, -150 to 150; y and z are pinned to -300 and 35 wherever the ship was
    // put. The later -151 tests the left edge by a single unit.
    ship().transform().setPosition({400, 12, -80});
    step();
    EXPECT_EQ(ship().transform().position(), vx::Vec3(150, -300, 35));
    ship().transform().setPosition({-151, 0, 0});
    step();
    EXPECT_EQ(ship().transform().position(), vx::Vec3(-150, -300, 35));
  }
}

TEST_F(PlayerTest, ButtonModeMovesByWhatTheControlsWroteAndIgnoresTilt) {
  startRun(world, Controls::Buttons);
  step();
  world.input().acceleration.x = 1;
  // Four frames at -0.5 × 5 units give -10. Had the tilt counted, the ship would have gone to +20.
  player().inputX = -0.5f;
  step(4);
  EXPECT_FLOAT_EQ(ship().transform().position().x, -10);
}

TEST_F(PlayerTest, AnimationFlagsFollowTheInputButHoldAtExactlyPlusOrMinusPointThree) {
  startTilt();
  struct Case {
    float before, dir;
    const char* flags;
  };
  const Case cases[] = {
      {0, -0.31f, "Left"}, {0, 0.31f, "Right"}, {1, 0, "Idle"},      {0.5f, 0.29f, "Idle"},
      {1, 0.3f, "Right"},  {-1, 0.3f, "Left"},  {-1, -0.3f, "Left"}, {0, -0.3f, "Idle"},
  };
  for (const Case& c : cases) {
    // The first call puts the flags into a known state, so no reset is needed between cases. For
    // {1, 0.3f}, 1 sets Right, and 0.3 is neither beyond the threshold nor inside it, so Right
    // stays.
    player().Animate(c.before);
    player().Animate(c.dir);
    EXPECT_EQ(flags(), c.flags) << c.before << " then " << c.dir;
  }
}

TEST_F(PlayerTest, InSlowDownTheShipSteersButItsFlagsHold) {
  startTilt();
  world.input().acceleration.x = 0;
  step();
  ASSERT_EQ(flags(), "Idle");
  // Only the flag is set, not the time scale, so the ship still covers 5 units a frame. Outside
  // slow-down this tilt would switch the flags to Right.
  player().isInSlowDown = true;
  world.input().acceleration.x = 1;
  step(2);
  EXPECT_FLOAT_EQ(ship().transform().position().x, 10);
  EXPECT_EQ(flags(), "Idle");
}

TEST_F(PlayerTest, TheLateStepHoldsTheTimeScaleAtZeroWhilePausedElseAtTheNormalTime) {
  startTilt();
  player().Paused = true;
  step();
  EXPECT_EQ(world.time().timeScale, 0);
  player().Paused = false;
  // A lasting change of speed has to go through this field, since the late step copies it to the
  // time scale when not paused.
  player().currentNormalTime = 0.5f;
  step();
  EXPECT_EQ(world.time().timeScale, 0.5f);
  // Whatever another part sets is replaced at the next late step.
  world.time().timeScale = 0;
  step();
  EXPECT_EQ(world.time().timeScale, 0.5f);
}

TEST_F(PlayerTest, PausedOrDeadTheInputIsClearedUnlessDeadWithMovementAllowed) {
  startTilt();
  world.input().acceleration.x = 0.8f;
  step();
  ASSERT_FLOAT_EQ(player().inputX, 0.8f);
  player().dead = true;
  step();
  EXPECT_FLOAT_EQ(player().inputX, 0.8f) << "dead, movement allowed, not paused: kept";
  ui().canMove = false;
  step();
  EXPECT_EQ(player().inputX, 0);
  // Alive and unpaused again, the ship takes in the tilt of 0.8 once more, so the zero checked at
  // the end comes from the pause and not from the earlier clearing.
  ui().canMove = true;
  player().dead = false;
  step();
  player().Paused = true;
  step();
  EXPECT_EQ(player().inputX, 0);
}

TEST_F(PlayerTest, TheHealthBarShowsHealthOverAHundred) {
  startTilt();
  vx::Object& bar = world.create("HealthBar");
  // Health is the bar's image and health is the number behind it; the two fields differ only in
  // case.
  player().Health = bar.add<vx::Image>();
  player().health = 35;
  step();
  EXPECT_FLOAT_EQ(player().Health->fillAmount, 0.35f);
}

}  // namespace
}  // namespace game
