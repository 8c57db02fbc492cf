// The desktop's pause, bomb and steering reaching the real game scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/game_scene.h"
#include "content/run_start.h"
#include "core/player.h"
#include "frontend/screen/input_mapping.h"
#include "frontend/screen/menu_focus.h"
#include "frontend/screen/run_controls.h"
#include "interface/ui_manager.h"
#include "platform/world.h"

namespace vx::screen {
namespace {

class RunControls : public ::testing::Test {
 protected:
  RunControls() {
    game::registerScenes(world);
    world.loadScene(game::kGameSceneIndex);
  }
  game::Player& player() { return *world.findWithTag("Player")->get<game::Player>(); }
  void step(int frames) {
    for (int i = 0; i < frames; ++i) world.frame(1.0f / 60);
  }
  World world;
};

bool hasPauseButton() { return typeOf<game::UIManager>().operation("PauseButton", 0) != nullptr; }

TEST_F(RunControls, PausingTwiceStopsTimeAndStartsItAgain) {
  game::startRun(world, game::Controls::Buttons);
  step(2);
  ASSERT_FALSE(runPaused(world));
  togglePause(world);
  step(1);
  EXPECT_TRUE(runPaused(world));
  EXPECT_EQ(world.time().timeScale, 0.0f);
  togglePause(world);
  step(1);
  EXPECT_FALSE(runPaused(world));
  EXPECT_GT(world.time().timeScale, 0.0f);
}

TEST_F(RunControls, LosingFocusPausesARunningShipOnceAndLeavesAPausedOnePaused) {
  game::startRun(world, game::Controls::Buttons);
  step(2);
  pauseIfRunning(world);
  step(1);
  EXPECT_TRUE(runPaused(world));
  pauseIfRunning(world);  // focus lost again while paused: no toggle back
  step(1);
  EXPECT_TRUE(runPaused(world));
}

TEST_F(RunControls, LosingFocusBeforeTheRunStartsPausesNothing) {
  step(2);
  pauseIfRunning(world);
  step(1);
  EXPECT_FALSE(runPaused(world));
  if (!hasPauseButton()) {
    EXPECT_FALSE(player().Paused);
  }
}

TEST_F(RunControls, SteeringWritesTheShipsInputAndMovesItInButtonMode) {
  game::startRun(world, game::Controls::Buttons);
  step(2);
  const float before = world.findWithTag("Player")->transform().position().x;
  setShipInputX(world, 1.0f);
  step(10);
  EXPECT_EQ(player().inputX, 1.0f);
  EXPECT_GT(world.findWithTag("Player")->transform().position().x, before + 10.0f);
}

// The mouse in tilt mode: the ship heads for the place under the cursor at no more than its top
// speed, lands on it and stays there while the cursor stays put, wherever it came from.
TEST_F(RunControls, InTiltModeTheShipHeadsForTheCursorsPlaceAndSettlesThere) {
  game::startRun(world, game::Controls::Tilt);
  step(2);
  vx::Object& ship = *world.findWithTag("Player");
  for (const float target : {75.0f, -120.0f, 150.0f, 2.5f}) {
    float last = ship.transform().position().x;
    float fastest = 0;
    for (int frame = 0; frame < 120; ++frame) {
      tiltShipToward(world, target);
      step(1);
      const float x = ship.transform().position().x;
      fastest = std::max(fastest, std::fabs(x - last));
      last = x;
    }
    ASSERT_FALSE(player().dead);
    EXPECT_NEAR(last, target, 1e-3f);
    EXPECT_LE(fastest, player().speed + 1e-3f) << "towards " << target;
    // Held still, the cursor leaves the ship still.
    tiltShipToward(world, target);
    EXPECT_NEAR(world.input().acceleration.x, 0.0f, 1e-3f);
    step(30);
    EXPECT_NEAR(ship.transform().position().x, target, 1e-3f);
  }
}

// Escape both pauses and goes back: in a run it must toggle the pause once, never twice.
TEST_F(RunControls, EscapePausesARunOnceAndThePadsBClosesThePauseScreen) {
  if (!hasPauseButton()) GTEST_SKIP() << "no pause button yet";
  MenuFocus focus;
  const glm::vec2 screen{1280, 720};
  Commands escape;
  escape.pause = true;
  escape.menu.back = true;
  Commands padB;
  padB.menu.back = true;

  step(2);
  applyMenuKeys(world, escape, focus, screen);  // on the main menu: nothing to pause
  step(1);
  EXPECT_FALSE(runPaused(world));

  game::startRun(world, game::Controls::Buttons);
  step(2);
  applyMenuKeys(world, padB, focus, screen);  // the pad's B is the laser while a run goes
  step(1);
  EXPECT_FALSE(runPaused(world));
  applyMenuKeys(world, escape, focus, screen);
  step(1);
  EXPECT_TRUE(runPaused(world));
  applyMenuKeys(world, escape, focus, screen);
  step(1);
  EXPECT_FALSE(runPaused(world));
  applyMenuKeys(world, escape, focus, screen);
  step(1);
  ASSERT_TRUE(runPaused(world));
  applyMenuKeys(world, padB, focus, screen);
  step(1);
  EXPECT_FALSE(runPaused(world));
}

TEST_F(RunControls, TheBombIsDroppedOnlyWhenTheShipHasTheOperation) {
  game::startRun(world, game::Controls::Buttons);
  step(2);
  const bool registered = typeOf<game::Player>().operation("DestroyAllEnemies", 0) != nullptr;
  EXPECT_EQ(dropBomb(world), registered);
}

}  // namespace
}  // namespace vx::screen
