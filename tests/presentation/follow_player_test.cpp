/*
 * Checks that a rider stays where it is during its first frame and takes the ship's exact position
 * in the second.
 */
#include "presentation/follow_player.h"

#include <gtest/gtest.h>

#include "platform/object.h"
#include "platform/world.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(FollowPlayer, TheRiderSitsOnTheShipFromTheStepAfterItIsFound) {
  vx::World world;
  vx::Object& ship = world.create("Ship");
  ship.setTag("Player");
  ship.transform().setPosition({-40, -300, 35});
  auto& rider = world.create("Rider").add<FollowPlayer>();
  world.frame(kFrame);
  // The ship is already at its place, so the rider's first frame ends without any following.
  EXPECT_EQ(rider.transform().position(), vx::Vec3(0, 0, 0));
  world.frame(kFrame);
  EXPECT_EQ(rider.transform().position(), vx::Vec3(-40, -300, 35));
}

}  // namespace
}  // namespace game
