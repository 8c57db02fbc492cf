#include "frontend/autopilot/run_navigator.h"

#include <gtest/gtest.h>

#include "interface/progress_keys.h"
#include "support/game_fixture.h"

namespace game {
namespace {

class RunNavigatorTest : public testing::GameFixture {
 protected:
  // Drives and steps until `done` holds, for at most `seconds`; false when it never did.
  template <class Done>
  bool playUntil(RunNavigator& navigator, float seconds, Done done) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      navigator.drive();
      step();
      if (done()) return true;
    }
    return false;
  }
  void kill() {
    player().dead = true;
    player().died(true);
  }
  bool running() {
    vx::Object* ship = world.findWithTag("Player");
    vx::Object* manager = world.findWithTag("ManagerUI");
    return ship && manager && ship->get<Player>()->enabled() && !ship->get<Player>()->dead &&
           manager->get<UIManager>()->isStarted;
  }
};

TEST_F(RunNavigatorTest, TapsFromTheMenuIntoARunOfTheNewestGalaxyInTheChosenControls) {
  write(world.settings(), keys::Passed_Levels, 2);
  RunNavigator navigator(world, {.controls = Controls::Buttons});
  // A second on the menu, a second on the control choice, four on the loading screen.
  ASSERT_TRUE(playUntil(navigator, 8, [&] { return running(); }));
  EXPECT_EQ(ui().Level_Handler, 2);
  EXPECT_FALSE(player().ButtonOrTilt);
}

TEST_F(RunNavigatorTest, RevivesWhenItCanPayAndRestartsTheSameGalaxyWhenItCannot) {
  write(world.settings(), keys::Lives, 1);
  RunNavigator navigator(world, {});
  ASSERT_TRUE(playUntil(navigator, 8, [&] { return running(); }));

  kill();
  ASSERT_TRUE(playUntil(navigator, 5, [&] { return !player().dead; })) << "one kryptonite pays";
  EXPECT_EQ(navigator.counts().revives, 1);
  EXPECT_EQ(ui().lives, 0);
  navigator.drive();  // it sees the ship flying again before the next death
  step();

  kill();
  const int loads = world.scenes().loadCount();
  ASSERT_TRUE(playUntil(navigator, 5, [&] { return world.scenes().loadCount() > loads; }));
  EXPECT_EQ(navigator.counts().restarts, 1);
  // Through the loader scene and back, straight to the control choice and into the next run.
  ASSERT_TRUE(playUntil(navigator, 10, [&] { return running(); }));
  EXPECT_EQ(world.scenes().loadCount(), loads + 2);
}

TEST_F(RunNavigatorTest, LeavesTheShipDeadWhenRevivingIsSwitchedOff) {
  RunNavigator navigator(world, {.reviveDelay = 0});
  ASSERT_TRUE(playUntil(navigator, 8, [&] { return running(); }));
  kill();
  EXPECT_FALSE(playUntil(navigator, 10, [&] { return !player().dead; }));
  EXPECT_EQ(navigator.counts().restarts, 0);
}

}  // namespace
}  // namespace game
