/*
 * Checks which lens supplies the picture and where a point in the world lands on the screen. A
 * camera on the main-camera object comes before those below it, and a projection gives no value
 * when there is nothing to place.
 */
#include "platform/camera.h"

#include <gtest/gtest.h>

#include "platform/object.h"
#include "platform/world.h"

namespace vx {
namespace {

TEST(PictureCamera, IsTheLensOnTheMainCameraOrTheFirstOneHungBelowIt) {
  World world;
  EXPECT_EQ(pictureCamera(world), nullptr);
  Object& rig = world.create("Rig");
  rig.setTag("MainCamera");
  EXPECT_EQ(pictureCamera(world), nullptr) << "a rig with no lens anywhere";
  // The spare is hung before the arm, so a search in order that ignored activity would settle on
  // it.
  Object& off = world.create("Spare", &rig);
  off.add<Camera>();
  off.setActive(false);
  Object& arm = world.create("Arm", &rig);
  Object& view = world.create("View", &arm);
  const Camera& lens = view.add<Camera>();
  EXPECT_EQ(pictureCamera(world), &lens) << "a switched-off view is passed over";
  const Camera& own = rig.add<Camera>();
  EXPECT_EQ(pictureCamera(world), &own);
}

TEST(ProjectToScreen, PlacesPointsInPixelsFromTheTopLeftAndSizesThemByDepth) {
  World world;
  Object& view = world.create("View");
  auto& lens = view.add<Camera>();
  lens.fieldOfView = 90;
  view.transform().setPosition({0, 0, -100});
  const auto middle = projectToScreen(lens, {0, 0, 0}, 10, 800, 600);
  ASSERT_TRUE(middle);
  EXPECT_NEAR(middle->x, 400, 1e-3f);
  EXPECT_NEAR(middle->y, 300, 1e-3f);
  // At a depth of 100 with a right angle of view, 100 units reach from the middle to the top.
  EXPECT_NEAR(middle->radius, 30, 1e-3f);
  // Three hundred pixels for 100 units make three a unit, so 50 units are 150 pixels; up is a
  // smaller y.
  const auto upperRight = projectToScreen(lens, {50, 50, 0}, 10, 800, 600);
  ASSERT_TRUE(upperRight);
  EXPECT_NEAR(upperRight->x, 400 + 150, 1e-3f);
  EXPECT_NEAR(upperRight->y, 150, 1e-3f);
  const auto twiceAsFar = projectToScreen(lens, {0, 0, 100}, 10, 800, 600);
  ASSERT_TRUE(twiceAsFar);
  EXPECT_NEAR(twiceAsFar->radius, 15, 1e-3f);
  EXPECT_FALSE(projectToScreen(lens, {0, 0, -150}, 10, 800, 600)) << "behind";
  EXPECT_FALSE(projectToScreen(lens, {0, 0, 0}, 10, 0, 600)) << "no screen";
  // The view moves 10 units to the right, so the point slides 30 pixels left.
  lens.shake = {10, 0, 0};
  EXPECT_NEAR(projectToScreen(lens, {0, 0, 0}, 10, 800, 600)->x, 400 - 30, 1e-3f)
      << "a shake moves the picture";
}

}  // namespace
}  // namespace vx
