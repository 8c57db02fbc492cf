/*
 * Checks that a watcher, given no reference to the ship, faces the object tagged "Player" after
 * two frames.
 */
#include "presentation/dekho.h"

#include <gtest/gtest.h>

#include "platform/object.h"
#include "platform/world.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(dekho, TheWatcherTurnsToFaceTheShip) {
  vx::World world;
  vx::Object& ship = world.create("Ship");
  ship.setTag("Player");
  ship.transform().setPosition({100, 0, 0});
  auto& watcher = world.create("Watcher").add<dekho>();
  world.frame(kFrame);
  world.frame(kFrame);
  // The ship lies along x from the watcher, so the expected direction is (1, 0, 0).
  const vx::Vec3 facing = watcher.transform().forward();
  EXPECT_NEAR(facing.x, 1, 1e-4f);
  EXPECT_NEAR(facing.z, 0, 1e-4f);
}

}  // namespace
}  // namespace game
