/*
 * Checks the camera in the real game scene as two objects: a rig that follows the ship sideways
 * and rolls, and a view hung on it that holds the lens. Tests on the rig read world positions and
 * its up vector, while the death and revive tests read the view's local position, so the rig's own
 * movement does not disturb them. Poses are reached over time, so each test steps enough frames
 * for a blend to finish before it compares. The current pose's name is checked beside the figures
 * where a pose change is expected.
 */
#include "content/camera_controls_content.h"

#include <gtest/gtest.h>

#include "content/run_start.h"
#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/object.h"
#include "platform/state_poses.h"
#include "presentation/camer_controlling_script.h"
#include "support/game_fixture.h"

namespace game {
namespace {

class CameraControlsContentTest : public testing::GameFixture {
 protected:
  // Both lookups go by tag and are dereferenced unchecked, so the scene must hold an object for
  // each tag.
  vx::Object& rig() { return *world.findWithTag("MainCamera"); }
  vx::Object& view() { return *world.findWithTag("Camera"); }
};

TEST_F(CameraControlsContentTest, TheMainCameraSlidesAfterTheShipAtTheHeightAndDepthItWasFramedAt) {
  vx::Object& camera = rig();
  const auto* controller = camera.get<CamerControllingScript>();
  ASSERT_NE(controller, nullptr);
  EXPECT_NE(camera.get<vx::Animator>(), nullptr);
  EXPECT_EQ(controller->Player.get(), &ship());
  // Read before the first step, so this is the placing the scene gave the rig and not one its
  // controller has already changed.
  const vx::Vec3 framed = camera.transform().position();
  step();
  ship().transform().setPosition({120, -300, 35});
  // Ninety frames let the slide settle to within 1 unit of the ship's x. Height and depth are
  // compared far more tightly, as the ship's movement must not alter them.
  step(90);
  const vx::Vec3 at = camera.transform().position();
  EXPECT_NEAR(at.x, 120, 1);
  EXPECT_FLOAT_EQ(at.y, -298.8f);
  EXPECT_FLOAT_EQ(at.z, framed.z);
}

TEST_F(CameraControlsContentTest,
       ThePictureIsTakenFromAboveAndBehindTheShipAndReframesWhenTheScreenTurns) {
  ASSERT_EQ(view().parent(), &rig()) << "the view hangs on the rig";
  const vx::Camera* lens = vx::pictureCamera(world);
  ASSERT_EQ(lens, view().get<vx::Camera>());
  world.resizeScreen(1280, 720);
  step(2);
  const vx::Vec3 wide = view().transform().position();
  const float wideAngle = lens->fieldOfView;
  // The track lies at y -300 and the ship at z 35, so both bounds ask for at least 60 units of
  // distance from the ship.
  EXPECT_GT(wide.y, -300 + 60) << "above the track";
  EXPECT_LT(wide.z, 35 - 60) << "behind the ship";
  EXPECT_LT(view().transform().forward().y, 0) << "looking down the track";

  world.resizeScreen(720, 1280);
  step(2);
  const vx::Vec3 tall = view().transform().position();
  EXPECT_GT(lens->fieldOfView, wideAngle) << "an upright screen takes a taller angle";
  EXPECT_GT(tall.y, wide.y) << "from higher up";
  EXPECT_LT(tall.z, wide.z) << "and farther back";

  // Turning back must restore the first framing, so nothing may build up from one turn to the
  // next.
  world.resizeScreen(1280, 720);
  step(2);
  EXPECT_FLOAT_EQ(lens->fieldOfView, wideAngle);
  EXPECT_FLOAT_EQ(view().transform().position().y, wide.y);
}

TEST_F(CameraControlsContentTest, TheViewPullsAwayWhenTheDeathScreenOpensAndComesBackAtTheRevive) {
  startRun(world, Controls::Buttons);
  step(30);
  const vx::Vec3 flying = view().transform().localPosition();
  player().health = 0;
  player().dead = true;
  player().died(true);
  // 122 frames are two seconds and two frames to spare; the next 60 give the view time to reach
  // its new pose.
  step(2 * 60 + 2);  // the death screen opens
  step(60);
  const vx::Vec3 dead = view().transform().localPosition();
  EXPECT_EQ(view().get<vx::StatePoses>()->current, "Dead");
  EXPECT_GT(dead.y, flying.y + 50) << "pulled up";
  EXPECT_LT(dead.z, flying.z - 50) << "and back";

  // The trigger is set directly on the animator, so this covers the way back between poses without
  // running a revive.
  view().get<vx::Animator>()->setTrigger("Idle");
  step(60);
  EXPECT_EQ(view().get<vx::StatePoses>()->current, "Idle");
  EXPECT_NEAR(view().transform().localPosition().y, flying.y, 1e-3f);
  EXPECT_NEAR(view().transform().localPosition().z, flying.z, 1e-3f);
}

TEST_F(CameraControlsContentTest, AShipRevivedAfterADroidsRamIsSeenFromTheFlyingViewAgain) {
  startRun(world, Controls::Buttons);
  step(30);
  // The revive below goes through ResumeIfLives, so the ship is given lives first.
  ui().lives = 3;
  const vx::Vec3 flying = view().transform().localPosition();
  // A droid kills at any hull: half of it is left, so the revive fires no "Idle" of its own.
  player().health = 50;
  player().dead = true;
  player().died(true);
  step(2 * 60 + 2);
  step(60);
  ASSERT_EQ(view().get<vx::StatePoses>()->current, "Dead");
  ui().ResumeIfLives();
  ASSERT_FALSE(player().dead);
  step(60);
  EXPECT_EQ(view().get<vx::StatePoses>()->current, "Idle");
  EXPECT_NEAR(view().transform().localPosition().y, flying.y, 1e-3f);
}

TEST_F(CameraControlsContentTest, HyperVelocityRollsTheRigAroundTheTrackAndBackLevel) {
  startRun(world, Controls::Buttons);
  step(5);
  auto& controller = *rig().get<CamerControllingScript>();
  // The period is 2 s, or 120 frames. The readings fall at frame 30, half way through the first
  // roll, at 90, level again, at 122, just after the roll back begins, at 150, half way through
  // that, and at 210, level for good.
  controller.CameraRotation(2);
  step(30);
  // An up vector with y under 0.5 is tilted more than 60 degrees from level.
  EXPECT_LT(rig().transform().up().y, 0.5f) << "half way round";
  step(60);
  EXPECT_NEAR(rig().transform().up().y, 1, 1e-4f) << "level again while the period lasts";
  step(32);  // the period ends and the rig rolls back
  EXPECT_EQ(rig().get<vx::StatePoses>()->current, "Rotate180");
  step(28);
  EXPECT_LT(rig().transform().up().y, 0.5f);
  step(60);
  EXPECT_NEAR(rig().transform().up().y, 1, 1e-4f);
  EXPECT_NEAR(rig().transform().position().y, -298.8f, 1e-3f) << "the roll only turns it";
}

}  // namespace
}  // namespace game
