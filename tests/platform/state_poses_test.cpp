/*
 * Moves an object between named poses by setting triggers and flags on its Animator and stepping
 * the world at 60 frames a second, then checks where the object is during and after the blend.
 * Other tests drive StatePoses directly through snapTo, setPose and enter. Frame counts run
 * slightly past a pose's duration, so that rounding cannot leave a blend unfinished.
 */
#include "platform/state_poses.h"

#include <gtest/gtest.h>

#include "platform/animator.h"
#include "platform/object.h"
#include "platform/world.h"

namespace vx {
namespace {

class StatePosesTest : public ::testing::Test {
 protected:
  StatePosesTest() {
    object.add<Animator>();
    poses.setPose({"Up", {0, 100, -50}, {20, 0, 0}, 0.5f});
    poses.setPose({"Roll", {0, 0, 0}, {0, 0, 360}, 1.0f});
    poses.setPose({"Home", {0, 0, 0}, {0, 0, 0}, 1.0f});
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) world.frame(1.0f / 60);
  }
  Animator& animator() { return *object.get<Animator>(); }

  // Order matters: object is created in world and poses is added to object, and members are
  // initialized in the order they are declared.
  World world;
  Object& object = world.create("View");
  StatePoses& poses = object.add<StatePoses>();
};

TEST_F(StatePosesTest, ATriggerBlendsIntoItsPoseOnRealTimeEvenWithTheClockStopped) {
  world.time().timeScale = 0;
  animator().setTrigger("Up");
  // 15 of the 30 frames that a 0.5 second blend takes; the wide bounds allow for easing.
  frames(15);
  const float halfway = object.transform().localPosition().y;
  EXPECT_GT(halfway, 10);
  EXPECT_LT(halfway, 90);
  frames(16);
  EXPECT_NEAR(object.transform().localPosition().y, 100, 1e-3f);
  EXPECT_NEAR(object.transform().localPosition().z, -50, 1e-3f);
  EXPECT_NEAR(toEulerDegrees(object.transform().localRotation()).x, 20, 1e-2f);
  EXPECT_FALSE(animator().triggerPending("Up")) << "taken, so it plays once";
}

TEST_F(StatePosesTest, AFlagEntersItsStateOnceAndAWholeTurnEndsLevel) {
  animator().setBool("Roll", true);
  frames(30);
  // Half of 360 degrees points up downwards. Blending only between the end rotations would show no
  // turn, because 0 and 360 degrees are the same orientation.
  EXPECT_LT(object.transform().up().y, 0) << "upside down half way";
  frames(31);
  EXPECT_NEAR(object.transform().up().y, 1, 1e-4f);
  EXPECT_EQ(poses.current, "Roll");
  frames(60);
  EXPECT_NEAR(object.transform().up().y, 1, 1e-4f) << "a flag that stays on does not replay";

  animator().setBool("Roll", false);
  animator().setBool("Home", true);
  frames(30);
  EXPECT_LT(object.transform().up().y, 0) << "and back the whole way round";
  frames(31);
  EXPECT_EQ(poses.current, "Home");
  EXPECT_NEAR(object.transform().up().y, 1, 1e-4f);
}

TEST_F(StatePosesTest, ReplacingTheShownPoseTakesItAtOnceAndSnappingSkipsTheBlend) {
  poses.snapTo("Up");
  EXPECT_FLOAT_EQ(object.transform().localPosition().y, 100);
  poses.setPose({"Up", {0, 140, -50}, {20, 0, 0}, 0.5f});
  EXPECT_FLOAT_EQ(object.transform().localPosition().y, 140) << "a resized screen, reframed";
  poses.setPose({"Roll", {0, 0, 0}, {0, 0, 180}, 1.0f});
  EXPECT_FLOAT_EQ(object.transform().localPosition().y, 140) << "another state's pose waits";
}

TEST_F(StatePosesTest, AnObjectPlacedByOthersIsOnlyTurned) {
  poses.placesPosition = false;
  object.transform().setLocalPosition({7, 8, 9});
  poses.enter("Up");
  // 40 frames are about 0.67 seconds, longer than the 0.5 second blend.
  frames(40);
  EXPECT_EQ(object.transform().localPosition(), Vec3(7, 8, 9));
  EXPECT_NEAR(toEulerDegrees(object.transform().localRotation()).x, 20, 1e-2f);
}

}  // namespace
}  // namespace vx
