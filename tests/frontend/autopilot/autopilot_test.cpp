/*
 * Places one tagged object in the ship's path and checks how the autopilot reacts. Each test
 * starts a run and steps once before creating that object. After that, drive() chooses the input
 * from what is in the world and step() lets the game act on it, so the two alternate.
 */
#include <gtest/gtest.h>

#include "frontend/autopilot/autopilot.h"
#include "support/game_fixture.h"

namespace game {
namespace {

class AutopilotTest : public testing::GameFixture {};

TEST_F(AutopilotTest, SteersTowardAStarAheadInTiltMode) {
  startRun(world, Controls::Tilt);
  step();
  vx::Object& star = world.create("Star");
  star.setTag("Star");
  star.transform().setPosition({100, -300, 200});
  Autopilot pilot(world);
  for (int i = 0; i < 60; ++i) {
    pilot.drive();
    step();
  }
  EXPECT_NEAR(ship().transform().position().x, 100, 12) << "close enough to collect it";
}

TEST_F(AutopilotTest, SteersAwayFromAPlanetInItsLane) {
  startRun(world, Controls::Buttons);
  step();
  vx::Object& planet = world.create("Planet");
  planet.setTag("Planets");
  planet.transform().setPosition({0, -300, 150});
  Autopilot pilot(world);
  for (int i = 0; i < 20; ++i) {
    pilot.drive();
    step();
  }
  // The planet sits at x = 0, so std::abs accepts a dodge to either side.
  EXPECT_GT(std::abs(ship().transform().position().x), 40);
}

TEST_F(AutopilotTest, HoldsTheMissileTriggerWhileAnEnemyIsInItsLane) {
  startRun(world, Controls::Tilt);
  step();
  vx::Object& enemy = world.create("Jelly");
  enemy.setTag("Enemy");
  enemy.transform().setPosition({0, -300, 400});
  Autopilot pilot(world);
  pilot.drive();
  // Read with no step since drive(), so the press comes from drive() itself.
  EXPECT_TRUE(world.input().key(vx::Key::LeftControl));
  world.destroy(enemy);
  step();
  pilot.drive();
  EXPECT_FALSE(world.input().key(vx::Key::LeftControl));
}

}  // namespace
}  // namespace game
