// The camera keeps the left-handed world the right way round on screen.
#include "frontend/screen/gl/camera.h"

#include <gtest/gtest.h>

namespace vx::screen {
namespace {

glm::vec3 toScreen(const glm::mat4& viewProjection, glm::vec3 world) {
  const glm::vec4 clip = viewProjection * glm::vec4(world, 1.0f);
  return glm::vec3(clip) / clip.w;
}

// Looking down the track from behind and above the ship, as the game does.
glm::mat4 trackCamera() {
  const glm::mat4 view = viewMatrix({0.0f, -200.0f, -150.0f}, {0.0f, -300.0f, 200.0f});
  return projectionMatrix(glm::radians(60.0f), 16.0f / 9.0f, 1.0f, 2000.0f) * view;
}

TEST(Camera, RightUpAndForwardLandRightUpAndDeeperOnScreen) {
  const glm::mat4 vp = trackCamera();
  const glm::vec3 ship = toScreen(vp, {0.0f, -300.0f, 35.0f});
  EXPECT_GT(toScreen(vp, {150.0f, -300.0f, 35.0f}).x, ship.x);
  EXPECT_LT(toScreen(vp, {-150.0f, -300.0f, 35.0f}).x, ship.x);
  EXPECT_GT(toScreen(vp, {0.0f, -250.0f, 35.0f}).y, ship.y);
  const glm::vec3 far = toScreen(vp, {0.0f, -300.0f, 900.0f});
  EXPECT_GT(far.z, ship.z);
  EXPECT_LT(far.z, 1.0f);
  EXPECT_GT(far.y, ship.y);  // the far end of the track is higher up the screen
}

TEST(Camera, OutwardFacesTowardTheCameraAreWoundAsTheFrontFace) {
  const glm::mat4 vp = trackCamera();
  // A triangle whose (b - a) x (c - a) points back at the camera (-z).
  const glm::vec3 a(0.0f, -300.0f, 100.0f), b(0.0f, -290.0f, 100.0f), c(10.0f, -300.0f, 100.0f);
  ASSERT_LT(glm::cross(b - a, c - a).z, 0.0f);
  const glm::vec2 sa(toScreen(vp, a)), sb(toScreen(vp, b)), sc(toScreen(vp, c));
  const float area = (sb.x - sa.x) * (sc.y - sa.y) - (sc.x - sa.x) * (sb.y - sa.y);
  const bool clockwise = area < 0.0f;
  EXPECT_EQ(clockwise, kFrontFace == GL_CW);
}

TEST(Camera, BillboardAxesAreTheCameraRightAndUp) {
  const glm::mat4 view = viewMatrix({0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 0.0f});
  EXPECT_NEAR(glm::distance(cameraRight(view), glm::vec3(1.0f, 0.0f, 0.0f)), 0.0f, 1e-6f);
  EXPECT_NEAR(glm::distance(cameraUp(view), glm::vec3(0.0f, 1.0f, 0.0f)), 0.0f, 1e-6f);
}

}  // namespace
}  // namespace vx::screen
