/*
 * Runs a loader scene frame by frame and checks that it restores normal speed, fills its bar and
 * then switches to the game scene, which is a stub that counts its builds.
 */
#include "interface/load_main_level.h"

#include <gtest/gtest.h>

#include "platform/object.h"
#include "platform/widgets.h"
#include "platform/world.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class LoadMainLevelTest : public ::testing::Test {
 protected:
  LoadMainLevelTest() {
    world.scenes().add(1, "Game", [this](vx::World&) { ++gameBuilds; });
    world.scenes().add(0, "CheckScene", [this](vx::World& w) {
      auto& loader = w.create("Loader").add<LoadMainLevel>();
      loader.LoadingBar = w.create("Bar").add<vx::Image>();
      bar = loader.LoadingBar.get();
    });
  }

  vx::World world;
  int gameBuilds = 0;
  // Set when CheckScene is built, and read only while that scene is current.
  vx::Image* bar = nullptr;
};

TEST_F(LoadMainLevelTest, TheGameSceneLoadsTwoSecondsAfterTheLoaderAtNormalSpeed) {
  world.time().timeScale = 0;  // left paused
  world.loadScene(0);
  world.frame(kFrame);
  EXPECT_EQ(world.time().timeScale, 1);
  world.frame(kFrame);
  EXPECT_GT(bar->fillAmount, 0);
  // Brings the total to 120 frames, two seconds at 60 a second, with the bar still short of full;
  // frame 121 makes the switch.
  for (int i = 0; i < 118; ++i) world.frame(kFrame);
  EXPECT_LT(bar->fillAmount, 1);
  EXPECT_EQ(gameBuilds, 0);
  EXPECT_EQ(world.scenes().currentName(), "CheckScene");
  world.frame(kFrame);
  EXPECT_EQ(gameBuilds, 1);
  EXPECT_EQ(world.scenes().currentIndex(), 1);
}

}  // namespace
}  // namespace game
