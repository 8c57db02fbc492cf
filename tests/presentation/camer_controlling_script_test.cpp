/*
 * Checks a camera controller that follows the ship sideways, turns the view for a limited time and
 * switches the listener. Following is checked by moving the ship and stepping frames, turning by
 * reading two animator flags, and sound through the world's history. The first frame runs the
 * controller's set-up, which also resets the time scale, so tests that depend on the clock step
 * once before they start. The last test reaches the controller by name, as its callers do.
 */
#include "presentation/camer_controlling_script.h"

#include <gtest/gtest.h>

#include "core/peer_components.h"
#include "platform/animator.h"
#include "platform/object.h"
#include "platform/sound.h"
#include "platform/world.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A bare ship and the main camera with its animator and controller.
class CamerControllingScriptTest : public ::testing::Test {
 protected:
  CamerControllingScriptTest() {
    ship = &world.create("Player");
    ship->setTag("Player");
    ship->transform().setPosition({0, -300, 35});
    camera = &world.create("Main Camera");
    camera->setTag("MainCamera");
    anim = &camera->add<vx::Animator>();
    controller = &camera->add<CamerControllingScript>();
    controller->Player = *ship;
    controller->offset = {0, 52, -112};
  }
  void step(int frames = 1) {
    for (int n = 0; n < frames; ++n) world.frame(kFrame);
  }
  vx::Vec3 cameraAt() const { return camera->transform().position(); }
  // Both flags are checked, so a state with both set or both clear counts neither as turned nor as
  // turned back.
  bool turned() const { return anim->getBool("Rotate0") && !anim->getBool("Rotate180"); }
  bool turnedBack() const { return anim->getBool("Rotate180") && !anim->getBool("Rotate0"); }

  vx::World world;
  vx::Object* ship = nullptr;
  vx::Object* camera = nullptr;
  vx::Animator* anim = nullptr;
  CamerControllingScript* controller = nullptr;
};

TEST_F(CamerControllingScriptTest, TheCameraClosesAnEighthOfTheWayToTheShipEachStep) {
  ship->transform().setPosition({100, -300, 35});
  step();
  // From 0 towards 100 the first step covers 100 / 8 = 12.5, and the second adds 87.5 / 8 to reach
  // 23.4375. The gap shrinks by an eighth each time, so arrival is only approached.
  EXPECT_FLOAT_EQ(cameraAt().x, 12.5f);
  step();
  EXPECT_FLOAT_EQ(cameraAt().x, 23.4375f);
  EXPECT_EQ(controller->currentpos, cameraAt());
  step(120);
  EXPECT_NEAR(cameraAt().x, 100, 1e-3f);
}

TEST_F(CamerControllingScriptTest, OnlyTheSidewaysFollowsTheHeightAndDepthAreFixed) {
  struct Case {
    vx::Vec3 shipAt;
    vx::Vec3 offset;
  };
  // The cases vary the ship's height and depth and the offset's y to show that none of them
  // matters: height stays at -298.8 and depth is the offset's z alone.
  const Case cases[] = {{{0, -300, 35}, {0, 52, -112}},
                        {{40, 500, 900}, {0, -70, -20}},
                        {{-150, -300, 35}, {30, 0, 10}}};
  for (const Case& c : cases) {
    ship->transform().setPosition(c.shipAt);
    controller->offset = c.offset;
    step();
    EXPECT_FLOAT_EQ(cameraAt().y, -298.8f);
    EXPECT_FLOAT_EQ(cameraAt().z, c.offset.z);
  }
}

TEST_F(CamerControllingScriptTest, ASceneMayFixItsOwnHeight) {
  controller->height = -248;
  ship->transform().setPosition({0, -400, 35});
  step();
  EXPECT_FLOAT_EQ(cameraAt().y, -248);
}

TEST_F(CamerControllingScriptTest, SwitchedOffTheCameraStaysPut) {
  step();
  controller->setEnabled(false);
  // Moved only after the switch-off; a single further step would already have taken the camera to
  // x = 15.
  ship->transform().setPosition({120, -300, 35});
  step(10);
  EXPECT_FLOAT_EQ(cameraAt().x, 0);
}

TEST_F(CamerControllingScriptTest, SetUpRestoresTheTimeScale) {
  world.time().timeScale = 0.5f;
  step();
  EXPECT_FLOAT_EQ(world.time().timeScale, 1);
}

TEST_F(CamerControllingScriptTest, TheViewTurnsBackWhenTheHyperVelocityPeriodEnds) {
  step();
  controller->CameraRotation(10);
  EXPECT_TRUE(turned());
  // Ten seconds are 600 frames, so the view must still be turned after 599.
  step(599);
  EXPECT_TRUE(turned());
  step();
  EXPECT_TRUE(turnedBack());
}

TEST_F(CamerControllingScriptTest, ASecondPickupTurnsBackFirstOnTheEarlierScheduleThenAgain) {
  step();
  controller->CameraRotation(10);
  // The first turn back is due at frame 600. The second pickup comes at frame 180, so its own is
  // due at frame 780 and does not replace the first.
  step(180);
  controller->CameraRotation(10);
  EXPECT_TRUE(turned());
  step(419);
  EXPECT_TRUE(turned());
  step();
  EXPECT_TRUE(turnedBack());  // 10 s, the first pickup's turn back
  // Turned again by hand, because otherwise the second turn back would change nothing that could
  // be seen.
  anim->setBool("Rotate0", true);
  anim->setBool("Rotate180", false);
  step(179);
  EXPECT_TRUE(turned());
  step();
  EXPECT_TRUE(turnedBack());  // 13 s, the second's
}

TEST_F(CamerControllingScriptTest, TheTurnWaitsOutAPausedClock) {
  // Must come before the clock is stopped: set-up puts the time scale back to 1 and would restart
  // it.
  step();
  controller->CameraRotation(1);
  world.time().timeScale = 0;
  step(200);
  EXPECT_TRUE(turned());
}

TEST_F(CamerControllingScriptTest, TheSoundSwitchSilencesEverythingWhenPressedOn) {
  // The argument means "off", so true silences and false restores.
  controller->soundOff(true);
  EXPECT_FALSE(world.sound().listenerOn);
  vx::AudioSource& source = world.create("Speaker").add<vx::AudioSource>();
  source.playOneShot({"click"});
  // A muted sound is still entered in the history; only its heard flag tells the difference.
  EXPECT_FALSE(world.sound().history().back().heard);
  controller->soundOff(false);
  EXPECT_TRUE(world.sound().listenerOn);
  source.playOneShot({"click"});
  EXPECT_TRUE(world.sound().history().back().heard);
}

TEST_F(CamerControllingScriptTest, TheShipAndTheMenuReachItByTheNamesTheyCall) {
  step();
  EXPECT_EQ(peers::named(*camera, "CamerControllingScript"), controller);
  // Arguments travel as a list of Values. Four seconds match the 240 frames stepped below.
  const vx::Value endTime[] = {vx::Value{4.0f}};
  ASSERT_TRUE(
      peers::call(peers::offering(*camera, "CameraRotation", 1), "CameraRotation", endTime));
  EXPECT_TRUE(turned());
  step(240);
  EXPECT_TRUE(turnedBack());
}

}  // namespace
}  // namespace game
