#include "presentation/pechay_jao.h"

#include <gtest/gtest.h>

#include "platform/object.h"
#include "platform/world.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(pechayJao, TheFollowerClosesOnAPointAheadOfTheShipFiveUnitsAStepAtMost) {
  vx::World world;
  auto& follower = world.create("Trail").add<pechayJao>();
  world.frame(kFrame);  // no ship yet: nothing moves
  vx::Object& ship = world.create("Ship");
  ship.setTag("Player");
  ship.transform().setPosition({12, 0, -30});  // the goal is 12 units away, along x
  world.frame(kFrame);                         // this step only finds the ship
  EXPECT_EQ(follower.transform().position(), vx::Vec3(0, 0, 0));
  world.frame(kFrame);
  EXPECT_FLOAT_EQ(follower.transform().position().x, 5);
  world.frame(kFrame);
  EXPECT_FLOAT_EQ(follower.transform().position().x, 10);
  world.frame(kFrame);
  EXPECT_EQ(follower.transform().position(), vx::Vec3(12, 0, 0));  // no overshoot
}

}  // namespace
}  // namespace game
