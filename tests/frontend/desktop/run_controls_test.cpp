// The desktop's pause, bomb and steering reaching the real game scene.
#include <gtest/gtest.h>

#include "content/game_scene.h"
#include "content/run_start.h"
#include "core/player.h"
#include "frontend/desktop/run_controls.h"
#include "interface/ui_manager.h"
#include "platform/world.h"

namespace vx::desktop {
namespace {

// Loads the real game scene into a world of its own for each test, then calls the desktop's
// control functions on that world and reads the outcome back from the player, the clock and the
// pause state. The tests that need a run call startRun first and step two frames before touching a
// control.
class RunControls : public ::testing::Test {
 protected:
  RunControls() {
    game::registerScenes(world);
    world.loadScene(game::kGameSceneIndex);
  }
  game::Player& player() { return *world.findWithTag("Player")->get<game::Player>(); }
  // Every frame is a fixed sixtieth of a second, so distances and timings don't depend on how fast
  // the machine runs.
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
  // Taken after the run has settled, so only the steered frames count. Ten frames are a sixth of a
  // second, so moving more than 10 units means averaging over 60 units a second.
  const float before = world.findWithTag("Player")->transform().position().x;
  setShipInputX(world, 1.0f);
  step(10);
  EXPECT_EQ(player().inputX, 1.0f);
  EXPECT_GT(world.findWithTag("Player")->transform().position().x, before + 10.0f);
}

TEST_F(RunControls, TheBombIsDroppedOnlyWhenTheShipHasTheOperation) {
  game::startRun(world, game::Controls::Buttons);
  step(2);
  // The expected result comes from the type's own table of operations, so the test holds whether
  // or not the operation is registered.
  const bool registered = typeOf<game::Player>().operation("DestroyAllEnemies", 0) != nullptr;
  EXPECT_EQ(dropBomb(world), registered);
}

}  // namespace
}  // namespace vx::desktop
