/*
 * Checks the sphere that encloses what an object and its active children draw, and that there is
 * none when nothing is drawn.
 */
#include "platform/drawn_bounds.h"

#include <gtest/gtest.h>

#include "platform/object.h"
#include "platform/render_attributes.h"
#include "platform/world.h"

namespace vx {
namespace {

TEST(DrawnBounds, HoldsTheMeshesAndSpritesOfTheObjectAndWhatIsActiveUnderIt) {
  World world;
  Object& ship = world.create("Ship");
  ship.transform().setPosition({10, 0, 0});
  EXPECT_FALSE(drawnBounds(ship)) << "nothing drawn";

  Object& hull = world.create("Hull", &ship);
  hull.transform().setLocalScale({24, 24, 24});
  hull.add<MeshRenderer>().mesh = "ship";
  auto bounds = drawnBounds(ship);
  ASSERT_TRUE(bounds);
  // The centre is the ship's own position, and the hull's scale of 24 multiplies the reach of its
  // mesh.
  EXPECT_EQ(bounds->centre, Vec3(10, 0, 0));
  EXPECT_NEAR(bounds->radius, 24 * meshReach("ship"), 1e-3f);

  Object& flare = world.create("Flare", &ship);
  flare.transform().setLocalPosition({0, 0, 30});
  flare.add<SpriteRenderer>().size = {6, 8};
  // A 6 by 8 sprite reaches half its diagonal, 5, from its middle, which lies 30 away. The
  // furthest part sets the radius; the reaches are not added up.
  EXPECT_NEAR(drawnBounds(ship)->radius, 30 + 5, 1e-3f);

  flare.setActive(false);
  EXPECT_NEAR(drawnBounds(ship)->radius, 24 * meshReach("ship"), 1e-3f);
  hull.get<MeshRenderer>()->setEnabled(false);
  EXPECT_FALSE(drawnBounds(ship)) << "a switched-off renderer draws nothing";
}

TEST(DrawnBounds, AnUnknownShapeReachesAsFarAsTheBoxDrawnInstead) {
  EXPECT_FLOAT_EQ(meshReach("no such shape"), meshReach("box"));
  EXPECT_FLOAT_EQ(meshReach("cube"), meshReach("box"));
}

}  // namespace
}  // namespace vx
