#include "content/camera_controls_content.h"

#include <gtest/gtest.h>

#include "platform/animator.h"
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
  step(90);
  const vx::Vec3 at = camera.transform().position();
  EXPECT_NEAR(at.x, 120, 1);
  EXPECT_FLOAT_EQ(at.y, framed.y);
  EXPECT_FLOAT_EQ(at.z, framed.z);
}

}  // namespace
}  // namespace game
