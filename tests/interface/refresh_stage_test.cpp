// Laying a stage's pieces afresh from its templates.
#include <gtest/gtest.h>

#include <cmath>

#include "interface/refresh_stage.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/transform.h"
#include "platform/world.h"

namespace game {
namespace {

// Checks that laying a stage clones its live templates at the world origin, turned as the holder
// is but not moved to the holder's position. Copies are told from their templates by exact name,
// since a copy carries the "(Clone)" suffix while its children keep their plain names and show
// only as a higher count.
int countNamed(const vx::World& world, const std::string& name) {
  int n = 0;
  for (const vx::Object* object : world.objects()) n += object->name() == name ? 1 : 0;
  return n;
}

TEST(RefreshStageTest, EachCallLaysOneCopyOfEveryTemplateAtTheOriginTurnedAsItsHolder) {
  vx::World world;
  vx::Object& left = world.createTemplate("LeftSide");
  left.transform().setPosition({-150, 0, 400});
  world.create("Pylon", &left);
  vx::Object& right = world.createTemplate("RightSide");
  vx::Object& lost = world.createTemplate("LostSide");
  vx::Object& holder = world.create("Stage");
  const vx::Quat turned = vx::eulerDegrees({0, 90, 0});
  holder.transform().setRotation(turned);
  holder.transform().setPosition({10, 20, 30});
  auto& stage = holder.add<RefreshStage>();
  stage.LevelSides = {left, lost, right};
  // The template is destroyed after it was listed, so the list now holds a lost entry in its
  // middle. The call has to pass over it and still lay the right side that follows.
  world.destroy(lost);
  world.frame(1.0f / 60);
  const int pylons = countNamed(world, "Pylon");

  stage.InstaniateNewStage();
  ASSERT_EQ(countNamed(world, "LeftSide(Clone)"), 1);
  ASSERT_EQ(countNamed(world, "RightSide(Clone)"), 1);
  EXPECT_EQ(countNamed(world, "LostSide(Clone)"), 0);
  for (const char* name : {"LeftSide(Clone)", "RightSide(Clone)"}) {
    const vx::Transform& copy = world.find(name)->transform();
    EXPECT_EQ(copy.position(), (vx::Vec3{0, 0, 0})) << name;
    const vx::Quat r = copy.rotation();
    // A quaternion and its negation describe the same rotation, so the dot product is compared by
    // its absolute value: 1 means equally turned, whichever sign the copy carries.
    EXPECT_NEAR(std::abs(r.x * turned.x + r.y * turned.y + r.z * turned.z + r.w * turned.w), 1,
                1e-5)
        << name;
  }
  EXPECT_EQ(countNamed(world, "Pylon"), pylons + 1) << "a copy keeps the template's children";

  stage.InstaniateNewStage();
  EXPECT_EQ(countNamed(world, "LeftSide(Clone)"), 2);
  EXPECT_EQ(countNamed(world, "RightSide(Clone)"), 2);
}

}  // namespace
}  // namespace game
