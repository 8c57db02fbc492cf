/*
 * Checks that an animator keeps a trigger pending until it is reset, holds its flags, and
 * remembers a limited number of fired triggers, so firing one every step cannot grow its memory
 * without end.
 */
#include "platform/animator.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/object.h"
#include "platform/world.h"

namespace vx {
namespace {

TEST(Animator, APendingTriggerStaysUntilResetAndFlagsKeepTheirValue) {
  World world;
  auto& animator = world.create("Card").add<Animator>();
  animator.setTrigger("glow");
  animator.setBool("locked", true);
  EXPECT_TRUE(animator.triggerPending("glow"));
  EXPECT_FALSE(animator.triggerPending("idle"));
  animator.resetTrigger("glow");
  EXPECT_FALSE(animator.triggerPending("glow"));
  EXPECT_TRUE(animator.getBool("locked"));
  EXPECT_FALSE(animator.getBool("never set"));
  // Resetting ends the pending state but does not erase the trigger from the record.
  EXPECT_EQ(animator.lastTrigger(), "glow");
}

TEST(Animator, AControllerFiredEveryStepKeepsOnlyItsRecentTriggers) {
  World world;
  auto& animator = world.create("Card").add<Animator>();
  for (int i = 0; i < 1000; ++i) animator.setTrigger("step " + std::to_string(i));
  ASSERT_EQ(animator.firedTriggers().size(), Animator::kTriggerHistory);
  // Steps 0 to 999 were fired, so the oldest one kept is 1000 less the history's length.
  EXPECT_EQ(animator.firedTriggers().front(),
            "step " + std::to_string(1000 - Animator::kTriggerHistory));
  EXPECT_EQ(animator.lastTrigger(), "step 999");
}

}  // namespace
}  // namespace vx
