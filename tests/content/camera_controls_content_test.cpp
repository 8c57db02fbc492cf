/*
 * Checks how the main camera follows the ship and how it frames the track for the screen's shape.
 * Each test finds the camera by tag, changes the ship's place or the screen's size, and steps some
 * frames before it reads the result.
 */
#include "content/camera_controls_content.h"

#include <gtest/gtest.h>

#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/object.h"
#include "presentation/camer_controlling_script.h"
#include "support/game_fixture.h"

namespace game {
namespace {

using CameraControlsContentTest = testing::GameFixture;

TEST_F(CameraControlsContentTest, TheMainCameraSlidesAfterTheShipAtTheHeightAndDepthItWasFramedAt) {
  vx::Object& camera = *world.findWithTag("MainCamera");
  const auto* controller = camera.get<CamerControllingScript>();
  ASSERT_NE(controller, nullptr);
  EXPECT_NE(camera.get<vx::Animator>(), nullptr);
  EXPECT_EQ(controller->Player.get(), &ship());
  const vx::Vec3 framed = camera.transform().position();
  step();
  ship().transform().setPosition({120, -300, 35});
  // Ninety frames let the slide settle to within 1 of the ship's x. The ship also jumped to depth
  // 35, which the camera must not follow.
  step(90);
  const vx::Vec3 at = camera.transform().position();
  EXPECT_NEAR(at.x, 120, 1);
  EXPECT_FLOAT_EQ(at.y, framed.y);
  EXPECT_FLOAT_EQ(at.z, framed.z);
}

TEST_F(CameraControlsContentTest, TheCameraRidesAtTheShipsHeightAndReframesWhenTheScreenTurns) {
  vx::Object& camera = *world.findWithTag("MainCamera");
  const auto& lens = *camera.get<vx::Camera>();
  world.resizeScreen(1280, 720);
  step(2);
  EXPECT_FLOAT_EQ(camera.transform().position().y, -298.8f);
  const float wideAngle = lens.fieldOfView;
  const float wideDepth = camera.transform().position().z;
  EXPECT_GT(camera.transform().forward().y, 0) << "tilted up, so the ship sits below the middle";

  world.resizeScreen(720, 1280);
  step(2);
  EXPECT_FLOAT_EQ(camera.transform().position().y, -298.8f);
  EXPECT_GT(lens.fieldOfView, wideAngle) << "an upright screen takes a taller angle";
  EXPECT_LT(camera.transform().position().z, wideDepth - 20) << "and rides farther back";
  // The controller's stored offset has to change along with the camera, so that both hold the same
  // depth.
  EXPECT_FLOAT_EQ(camera.get<CamerControllingScript>()->offset.z, camera.transform().position().z);

  // Turning back must give the first angle and depth again, so nothing may build up from one turn
  // to the next.
  world.resizeScreen(1280, 720);
  step(2);
  EXPECT_FLOAT_EQ(lens.fieldOfView, wideAngle);
  EXPECT_FLOAT_EQ(camera.transform().position().z, wideDepth);
}

}  // namespace
}  // namespace game
