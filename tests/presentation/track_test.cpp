/*
 * Runs a Track for 90 frames, compares the texture offset with speed times the world's clock, then
 * marks the player dead and expects 30 more frames to leave it unchanged.
 */
#include "presentation/track.h"

#include <gtest/gtest.h>

#include "core/player.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(Track, TheSurfaceScrollsTowardTheShipWithTheClockAndFreezesWhereItIsAtDeath) {
  vx::World world;
  vx::Object& ship = world.create("Player");
  ship.setTag("Player");
  Player& player = ship.add<Player>();
  player.setEnabled(false);
  player.dead = false;  // a run under way
  vx::Object& floor = world.create("TrackSurface");
  auto& surface = floor.add<vx::MeshRenderer>();
  floor.add<Track>().speed = 0.5f;
  for (int n = 0; n < 90; ++n) world.frame(kFrame);
  const vx::Vec2 reached = surface.material.mainTextureOffset;
  EXPECT_FLOAT_EQ(reached.x, 0);
  // Ninety frames are about 1.5 s, so the offset is near 0.75.
  EXPECT_NEAR(reached.y, 0.5f * static_cast<float>(world.time().time), 1e-6f);
  player.dead = true;
  for (int n = 0; n < 30; ++n) world.frame(kFrame);
  EXPECT_EQ(surface.material.mainTextureOffset, reached);
}

}  // namespace
}  // namespace game
