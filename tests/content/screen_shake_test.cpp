// The screen shake in the real game scene: the bomb and the ship's death shake the picture for a
// moment, nothing else does, and the stored switch turns it off.
#include "content/screen_shake.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "content/screen_shake_switch.h"
#include "interface/progress_keys.h"
#include "platform/camera.h"
#include "support/game_fixture.h"

namespace game {
namespace {

using testing::GameFixture;

class ScreenShakeTest : public GameFixture {
 protected:
  void begin(bool shakeOn = true) {
    if (!shakeOn) world.settings().setInt(kScreenShakeKey, 0);
    write(world.settings(), keys::NoOfBombs, 2);
    startRun(world, Controls::Buttons);
    step(5);
  }
  vx::Vec3 shake() { return vx::pictureCamera(world)->shake; }
  // The largest shake over the next `frames` frames.
  float largest(int frames) {
    float most = 0;
    for (int i = 0; i < frames; ++i) {
      step();
      most = std::max(most, glm::length(shake()));
    }
    return most;
  }
};

TEST_F(ScreenShakeTest, TheBombShakesThePictureBrieflyAndThenItIsStill) {
  begin();
  EXPECT_EQ(largest(30), 0.0f);  // flying alone does not shake
  player().DestroyAllEnemies();
  EXPECT_GT(largest(10), 1.0f);
  step(30);
  EXPECT_EQ(shake(), vx::Vec3(0, 0, 0));
}

TEST_F(ScreenShakeTest, TheShipsDeathShakesThePictureEvenAsTheWorldStops) {
  begin();
  player().dead = true;  // what a fatal hit does before the death runs
  player().died(true);
  EXPECT_GT(largest(10), 1.0f);
  step(60);
  EXPECT_EQ(shake(), vx::Vec3(0, 0, 0));
}

TEST_F(ScreenShakeTest, SwitchedOffNothingShakes) {
  begin(false);
  player().DestroyAllEnemies();
  EXPECT_EQ(largest(20), 0.0f);
  player().dead = true;  // what a fatal hit does before the death runs
  player().died(true);
  EXPECT_EQ(largest(20), 0.0f);
}

TEST(ScreenShakeSwitch, FlipsAndKeepsTheStoredChoice) {
  vx::World world;
  EXPECT_TRUE(screenShakeOn(world.settings()));
  auto& choice = world.create("ShakeSwitch").add<ScreenShakeSwitch>();
  world.frame(1.0f / 60);
  EXPECT_TRUE(choice.on);
  choice.Toggle();
  EXPECT_FALSE(choice.on);
  EXPECT_FALSE(screenShakeOn(world.settings()));
  auto& again = world.create("ShakeSwitch").add<ScreenShakeSwitch>();
  world.frame(1.0f / 60);
  EXPECT_FALSE(again.on);
  again.Toggle();
  EXPECT_TRUE(screenShakeOn(world.settings()));
}

TEST(ShakeOffset, DiesAwayWithinItsTimeAndStaysWithinItsStrength) {
  EXPECT_EQ(shakeOffset(-1, 0.5f, 8), vx::Vec3(0, 0, 0));
  EXPECT_EQ(shakeOffset(0.5f, 0.5f, 8), vx::Vec3(0, 0, 0));
  EXPECT_EQ(shakeOffset(0.1f, 0, 8), vx::Vec3(0, 0, 0));
  float early = 0, late = 0;
  for (int i = 0; i < 50; ++i) {
    const float t = static_cast<float>(i) / 50 * 0.5f;
    const float size = glm::length(shakeOffset(t, 0.5f, 8));
    EXPECT_LE(size, 8 * 1.5f) << t;
    (t < 0.15f ? early : late) = std::max(t < 0.15f ? early : late, size);
  }
  EXPECT_GT(early, 3.0f);
  EXPECT_LT(late, early);
}

}  // namespace
}  // namespace game
