/*
 * Drives two moving components frame by frame and compares the object's position or rotation with
 * values worked out from speed and frame count. In both, the first step only finds the ship and
 * moves nothing, so the tests spend one step before they count movement. The ship's flags are then
 * changed between steps to check which behaviour wins, and a Ref to the object tells whether it
 * has been removed.
 */
#include "world/star_movements.h"

#include <gtest/gtest.h>

#include "core/track_world.h"
#include "world/move_life_rotate.h"

namespace game {
namespace {

class StarMovementsTest : public testing::TrackWorld {
 protected:
  vx::Object& star = world.create("Star(Clone)");
  StarMovements& movement = star.add<StarMovements>();
  // Turns false when the star is destroyed. The plain references above do not, so at() must not be
  // called after a removal.
  vx::Ref<vx::Object> ref = star;

  StarMovementsTest() { star.transform().setPosition({60, -300, 500}); }
  vx::Vec3 at() const { return star.transform().position(); }
};

TEST_F(StarMovementsTest, TheFirstStepOnlyLooksForTheShipThenItTravelsAtEighty) {
  step();
  EXPECT_EQ(at(), vx::Vec3(60, -300, 500));
  step(60);
  EXPECT_NEAR(at().z, 500 - 80, 1e-3);
}

TEST_F(StarMovementsTest, ItFindsTheShipByNameNotByTag) {
  // Only the name changes, so a star that searched by tag would still find the ship and move.
  shipObject.setName("Ship");
  step(10);
  EXPECT_EQ(at(), vx::Vec3(60, -300, 500));
}

TEST_F(StarMovementsTest, TheMagnetDrawsItTenUnitsAFrameToJustAheadOfTheShip) {
  star.transform().setPosition({0, -300, 145});  // 100 units from the point ahead of the ship
  step();
  ship.MagneticField = true;
  world.time().timeScale = 0.5f;  // the pull ignores the time scale
  // Nine pulls of ten units bring it from 145 to 55, and the tenth reaches 45, ten ahead of the
  // ship at 35. At half time scale a scaled pull would cover only half of that.
  step(9);
  EXPECT_NEAR(at().z, 55, 1e-3);
  step();
  EXPECT_NEAR(at().z, 45, 1e-3);
  shipObject.transform().setPosition({30, -300, 35});
  // The target has moved 30 units sideways, which takes exactly three pulls.
  step(3);
  EXPECT_NEAR(at().x, 30, 1e-3);
  EXPECT_NEAR(at().z, 45, 1e-3);
}

TEST_F(StarMovementsTest, ACollectedStarSitsBehindTheShipAtItsSide) {
  step();
  movement.Stop = true;
  for (float x : {0.0f, -40.0f, 75.0f}) {
    shipObject.transform().setPosition({x, -300, 35});
    step();
    // One step is enough from any distance: the star is placed there and not pulled, 55 behind the
    // ship.
    EXPECT_EQ(at(), vx::Vec3(x, -300, -20));
  }
}

TEST_F(StarMovementsTest, WhileTheShipIsDeadItHoldsStillButStillLeavesBehindTheShip) {
  step();
  ship.dead = true;
  // With both flags on, the dead ship has to win over the magnet.
  ship.MagneticField = true;
  step(30);
  EXPECT_EQ(at(), vx::Vec3(60, -300, 500));
  star.transform().setPosition({0, -300, -50});
  step();
  EXPECT_TRUE(ref) << "-50 exactly stays";
  star.transform().setPosition({0, -300, -50.1f});
  // The limit is strict, so a tenth of a unit beyond -50 is enough.
  step(2);
  EXPECT_FALSE(ref);
}

class MoveLifeRotateTest : public testing::TrackWorld {
 protected:
  vx::Object& thing = world.create("Drifter");
  MoveLifeRotate& mover = thing.add<MoveLifeRotate>();
  vx::Ref<vx::Object> ref = thing;
  vx::Vec3 at() const { return thing.transform().position(); }
};

TEST_F(MoveLifeRotateTest, DriftsDownTheTrackAtItsSpeedAndLeavesPastMinusTwoHundred) {
  thing.transform().setPosition({0, -300, -150});
  step();
  EXPECT_EQ(at().z, -150) << "the first step looks for the ship";
  step(29);
  // Twenty-nine moving frames at 100 a second end at about -198.3, just inside the limit. Two more
  // reach about -201.7.
  EXPECT_NEAR(at().z, -150 - 100 * 29 * kFrame, 1e-3);
  EXPECT_TRUE(ref);
  step(2);
  EXPECT_FALSE(ref);
}

TEST_F(MoveLifeRotateTest, FrozenWhileTheShipIsDeadExceptForTheRangeRemoval) {
  thing.transform().setPosition({0, -300, 1999});
  step();
  ship.dead = true;
  step(30);
  EXPECT_EQ(at().z, 1999);
  // One unit inside the far limit it stayed; one unit beyond, it goes, even with the ship dead.
  thing.transform().setPosition({0, -300, 2001});
  step(2);
  EXPECT_FALSE(ref);
}

TEST_F(MoveLifeRotateTest, ADroidSwingsBetweenItsBoundsAtHalfItsSpeed) {
  mover.isEnemyDroid = true;
  // Both bounds are given as positive distances, so the swing runs from -40 to 40 around the
  // starting x of 0.
  mover.DroidMax = 40;
  mover.DroidMin = 40;
  mover.speed = 60;
  thing.transform().setPosition({0, -300, 1900});
  step();
  step(60);
  EXPECT_NEAR(at().x, -30, 1e-3) << "a new droid heads toward -x";
  float lowest = 0;
  float highest = 0;
  // Ten seconds at 30 units a second cover 300 units, nearly two full swings of 160, so both ends
  // are reached. A frame moves half a unit, hence the 0.6 tolerance.
  for (int i = 0; i < 600; ++i) {
    step();
    lowest = std::min(lowest, at().x);
    highest = std::max(highest, at().x);
  }
  EXPECT_NEAR(lowest, -40, 0.6);
  EXPECT_NEAR(highest, 40, 0.6);
}

TEST_F(MoveLifeRotateTest, ATumblingOneTurnsFiveDegreesASecond) {
  mover.Rotate = true;
  thing.transform().setPosition({0, -300, 1500});
  // One step to find the ship and sixty that turn.
  step(61);
  const float angle = glm::degrees(glm::angle(thing.transform().rotation()));
  EXPECT_NEAR(angle, 5, 1e-2);
}

}  // namespace
}  // namespace game
