// The firing lesson's lead-in routine, started by its name as the lesson does.
#include <gtest/gtest.h>

#include "interface/start_fire.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {
namespace {

// Checks a routine that waits two seconds before setting its Released flag, and that ends without
// waiting when the flag is already set. The component is switched off before the first frame, so
// the routine runs only because it is started by name.
constexpr float kFrame = 1.0f / 60.0f;

TEST(StartFireTest, ItsRoutineReleasesTheLessonTwoSecondsAfterItStarts) {
  vx::World world;
  auto& leadIn = world.create("GameController").add<StartFire>();
  leadIn.setEnabled(false);
  world.frame(kFrame);
  leadIn.startRoutine("wait");
  // 115 frames stop short of the 120 that make two seconds, and the ten that follow go past them.
  for (int frame = 0; frame < 115; ++frame) world.frame(kFrame);
  EXPECT_FALSE(leadIn.Released);
  for (int frame = 0; frame < 10; ++frame) world.frame(kFrame);
  EXPECT_TRUE(leadIn.Released);
  EXPECT_EQ(world.scheduler().routineCount(leadIn), 0u);
}

TEST(StartFireTest, ALeadInAlreadyReleasedEndsAtOnce) {
  vx::World world;
  auto& leadIn = world.create("GameController").add<StartFire>();
  leadIn.setEnabled(false);
  leadIn.Released = true;
  world.frame(kFrame);
  leadIn.startRoutine("wait");
  EXPECT_EQ(world.scheduler().routineCount(leadIn), 0u) << "no second wait once released";
  EXPECT_TRUE(leadIn.Released);
}

}  // namespace
}  // namespace game
