/*
 * Drives StarEnemyPowerUpsMover through small worlds: a test puts the component on a template,
 * copies it, steps the world at 60 frames a second and compares travel, turn, speed or survival
 * with worked numbers. The name and tag of the object choose how it moves and how long it lasts,
 * so the tables pair those two with the expected result. A first step is normally taken before
 * measuring, because the mover does its set-up there. Times are read off the world's clock, which
 * equals the object's age only when the object is made before any stepping.
 */
#include "core/star_enemy_power_ups_mover.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/track_world.h"
#include "platform/collider.h"

namespace game {
namespace {

class MoverTest : public testing::TrackWorld {
 protected:
  // A copy of a template with the mover, created now at `at`.
  vx::Object& make(const std::string& name, const std::string& tag = "Untagged",
                   vx::Vec3 at = {0, -300, 600}, vx::Quat rotation = vx::identityRotation(),
                   int rotations = 0) {
    // The mover goes on the template and not on the copy, so the copy starts life with the
    // component and its Rotations value already in place.
    vx::Object& proto = world.createTemplate(name);
    proto.setTag(tag);
    proto.add<StarEnemyPowerUpsMover>().Rotations = rotations;
    return world.instantiate(proto, at, rotation);
  }
  StarEnemyPowerUpsMover& mover(vx::Object& object) {
    return *object.get<StarEnemyPowerUpsMover>();
  }
};

// One row of the lifetime table: the name and tag together pick the rule, since neither is enough
// alone. Star and Shield differ by both, while Red and Shield share a tag and still differ in
// lifetime.
struct Lifetime {
  const char* name;
  const char* tag;
  std::optional<double> seconds;  // none: no timed removal
};

// Brackets the moment of removal between two frames. For the 12 s missile that is 720 frames: it
// must exist after 719 and be gone after 721. Rows without a lifetime are run for 60 s, longer
// than the longest timed one, and must survive.
TEST_F(MoverTest, RemovesEachKindAfterItsOwnLifetime) {
  const Lifetime cases[] = {
      {"Star", "Star", 40},
      {"EnemyJelly02", "Enemy", 40},
      {"(EnemyJelly01", "Enemy", 40},
      {"EnemyJelly01", "Enemy", std::nullopt},
      {"Drone", "Enemy", std::nullopt},
      {"Red", "PowerUps", 40},
      {"Green", "PowerUps", 40},
      {"Blue", "PowerUps", 40},
      {"Shield", "PowerUps", std::nullopt},
      {"Model", "Untagged", 40},
      {"JetIsland", "Planets", 25},
      {"Missile", "Missile", 12},
      {"EnemyPlanet", "Planets", 40},
      {"ExplosionMobile", "Untagged", 5},
      {"MightyBlackHole", "Planets", 40},
      {"FlareStar", "Untagged", std::nullopt},
  };
  for (const Lifetime& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh world per row starts the clock at zero and holds neither ship nor manager, so the
    // lifetimes are shown to run without them.
    vx::World local;
    vx::Object& proto = local.createTemplate(c.name);
    proto.setTag(c.tag);
    proto.add<StarEnemyPowerUpsMover>();
    // The Ref turns false once its object is gone, which a plain reference could not report.
    vx::Ref<vx::Object> copy = local.instantiate(proto, {0, -300, 600}, vx::identityRotation());
    const int frames = static_cast<int>(std::lround(c.seconds.value_or(60) * 60));
    for (int i = 0; i < frames - 1; ++i) local.frame(kFrame);
    EXPECT_TRUE(copy) << "still there a frame before its time";
    local.frame(kFrame);
    local.frame(kFrame);
    EXPECT_EQ(static_cast<bool>(copy), !c.seconds.has_value());
  }
}

// The speed is 50 plus 10 for each full five seconds of age: at 84.9 s sixteen have passed, giving
// 210. The stop flag comes up with 220 at 85 s, yet one more rise to 230 follows at 90 s before
// the speed holds.
TEST_F(MoverTest, SpeedRisesByTenEveryFiveSecondsAndSettlesAtTwoHundredThirty) {
  vx::Object& pickup = make("Shield", "PowerUps");
  StarEnemyPowerUpsMover& m = mover(pickup);
  step();
  EXPECT_EQ(m.speed, 50);
  struct Check {
    double at;
    float speed;
    bool stop;
  };
  for (const Check c : {Check{4.9, 50, false}, Check{5.1, 60, false}, Check{84.9, 210, false},
                        Check{85.1, 220, true}, Check{89.9, 220, true}, Check{90.1, 230, true},
                        Check{120, 230, true}}) {
    SCOPED_TRACE(c.at);
    // Steps only the difference to the wanted time, so the rows must stay in ascending order; the
    // world cannot be stepped backwards.
    stepSeconds(c.at - world.time().time);
    EXPECT_EQ(m.speed, c.speed);
    EXPECT_EQ(m.stop, c.stop);
  }
  const float before = pickup.transform().position().z;
  step();
  EXPECT_NEAR(before - pickup.transform().position().z, 230 * kFrame, 1e-3);
}

// Shows that speed belongs to the single object and its age, not to the world's clock. Shield is
// used because it has no timed removal and so outlives the 95 s.
TEST_F(MoverTest, ANewObjectComesAtFiftyWhileAnOldOneComesAtTopSpeed) {
  // Placed far out since it covers about 13300 units in 95 s: eighteen spells of five seconds at
  // 50 to 220, then five seconds at 230.
  vx::Object& old = make("Shield", "PowerUps", {-50, -300, 20000});
  stepSeconds(95);
  vx::Object& fresh = make("Shield", "PowerUps", {50, -300, 600});
  step();
  const float oldZ = old.transform().position().z;
  const float freshZ = fresh.transform().position().z;
  step();
  EXPECT_NEAR(oldZ - old.transform().position().z, 230 * kFrame, 1e-3);
  EXPECT_NEAR(freshZ - fresh.transform().position().z, 50 * kFrame, 1e-3);
}

// Death both freezes the position and drops the speed back to 50, so the four rises earned in 21 s
// are lost.
TEST_F(MoverTest, NothingMovesWhileTheShipIsDeadAndARevivedTrackStartsAgainFromFifty) {
  vx::Object& pickup = make("Shield", "PowerUps");
  StarEnemyPowerUpsMover& m = mover(pickup);
  stepSeconds(21);
  EXPECT_EQ(m.speed, 90);
  ship.dead = true;
  const vx::Vec3 held = pickup.transform().position();
  stepSeconds(3);
  EXPECT_EQ(pickup.transform().position(), held);
  EXPECT_EQ(m.speed, 50);

  ship.dead = false;
  step();
  EXPECT_NEAR(held.z - pickup.transform().position().z, 50 * kFrame, 1e-3);
  // The clock of its steps runs on from the object's creation: the next one falls at 25 s.
  stepSeconds(25.1 - world.time().time);
  EXPECT_EQ(m.speed, 60);
}

// The world is fed full frames of real time, and the scale is applied inside it. After 542 frames
// about 4.52 s of game time have passed, after 603 about 5.03 s, which is just beyond the first
// rise.
TEST_F(MoverTest, HalfTimeScaleHalvesTheTravelAndStretchesTheStepsToTenRealSeconds) {
  vx::Object& pickup = make("Shield", "PowerUps");
  StarEnemyPowerUpsMover& m = mover(pickup);
  world.time().timeScale = 0.5f;
  step();
  const float z = pickup.transform().position().z;
  step();
  EXPECT_NEAR(z - pickup.transform().position().z, 50 * kFrame / 2, 1e-3);
  step(9 * 60);
  EXPECT_EQ(m.speed, 50) << "nine real seconds are four and a half of game time";
  step(61);
  EXPECT_EQ(m.speed, 60);
}

TEST_F(MoverTest, MissilesFlyAtAHundredAlongTheirOwnNoseWhateverTheirAge) {
  // Turned to face +x: its own +z is the world's +x.
  vx::Object& missile = make("Missile", "Missile", {0, -300, 35}, vx::eulerDegrees({0, 90, 0}));
  vx::Ref<vx::Object> ref = missile;
  step();
  const vx::Vec3 start = missile.transform().position();
  step(60);
  const vx::Vec3 moved = missile.transform().position() - start;
  EXPECT_NEAR(moved.x, 100, 1e-2);
  EXPECT_NEAR(moved.z, 0, 1e-3);
  // Brings the age just past 10 s, when an object under the rising speed would have gained 20. The
  // missile must still cover 100 per second.
  stepSeconds(9);
  const vx::Vec3 late = missile.transform().position();
  step();
  EXPECT_NEAR(missile.transform().position().x - late.x, 100 * kFrame, 1e-3)
      << "no acceleration after ten seconds";
  step(2 * 60);
  EXPECT_FALSE(ref) << "gone after 12 s";
}

struct Travel {
  const char* name;
  const char* tag;
  vx::Vec3 perSecondAtFifty;  // with the object turned a quarter turn about y (nose to +x)
};

// The quarter turn separates the two kinds of axes: travel along the world's -z shows up in z,
// travel along the object's own -z shows up in x. Without the turn both would look the same.
TEST_F(MoverTest, EachRuleMovesAlongItsOwnAxesOrTheWorldsAtItsOwnRate) {
  const Travel cases[] = {
      {"Shield", "PowerUps", {0, 0, -50}},     // world -z
      {"Drone", "Enemy", {0, 0, -50}},         // world -z (and a spin)
      {"Model", "Untagged", {-50, 0, 0}},      // own -z
      {"JetIsland", "Planets", {0, 0, -50}},   // world -z
      {"FlareStar", "Untagged", {-50, 0, 0}},  // own -z, the bare name
      {"FlareStar(Clone)", "Untagged", {0, 0, 0}},
      {"EnemyPlanet", "Planets", {0, 0, -50}},       // world -z
      {"MightyBlackHole", "Planets", {-100, 0, 0}},  // own -z, twice as fast
      {"Asteroid", "Planets", {0, 0, 0}},            // no rule at all
  };
  const vx::Quat facingRight = vx::eulerDegrees({0, 90, 0});
  for (const Travel& c : cases) {
    SCOPED_TRACE(c.name);
    vx::Object& proto = world.createTemplate(c.name);
    proto.setTag(c.tag);
    proto.add<StarEnemyPowerUpsMover>();
    // The bare name is the template's; the copy's name is set back to it where the case says.
    vx::Object& copy = world.instantiate(proto, {0, -300, 600}, facingRight);
    // The name is changed before the first step, so the frames measured below all run under the
    // name this row is about.
    if (std::string(c.name) == "FlareStar") copy.setName("FlareStar");
    if (std::string(c.name) == "FlareStar(Clone)") copy.setName("FlareStar(Clone)(Clone)");
    step();
    const vx::Vec3 before = copy.transform().position();
    // One second of travel that ends well before the first rise at 5 s, so the distance equals the
    // speed at fifty.
    step(60);
    const vx::Vec3 moved = copy.transform().position() - before;
    EXPECT_NEAR(moved.x, c.perSecondAtFifty.x, 0.05);
    EXPECT_NEAR(moved.y, 0, 0.05);
    EXPECT_NEAR(moved.z, c.perSecondAtFifty.z, 0.05);
    // The rows share one world, so the copy is taken out before the next one is made.
    world.destroy(copy);
    step();
  }
}

// The index picks the axis in the order of this array, and 6, which is past its end, means no
// spin. EnemyPlanet is used because it keeps the value it is given, whereas a Drone tagged Enemy
// draws a new one at set-up.
TEST_F(MoverTest, AnEnemySpinsAboutTheAxisItsRotationsNames) {
  const vx::Vec3 axes[] = {-vx::kRight, vx::kRight, vx::kUp, -vx::kUp, vx::kForward, -vx::kForward};
  for (int rotations = 0; rotations <= 6; ++rotations) {
    SCOPED_TRACE(rotations);
    vx::Object& planet =
        make("EnemyPlanet", "Planets", {0, -300, 600}, vx::identityRotation(), rotations);
    step();
    const vx::Quat before = planet.transform().rotation();
    step();
    // Undoing the earlier rotation from the left leaves the turn in the object's own frame, which
    // is where the axes are meant.
    const vx::Quat turn = glm::inverse(before) * planet.transform().rotation();
    const vx::Quat expected =
        rotations < 6 ? vx::angleAxisDegrees(50 * kFrame, axes[rotations]) : vx::identityRotation();
    // A quaternion and its negative are the same rotation, hence the absolute value. The tolerance
    // is tight because a frame turns only 0.83 degrees: no turn at all would already give about
    // 0.99997.
    EXPECT_NEAR(std::abs(glm::dot(turn, expected)), 1.0f, 1e-6f);
    world.destroy(planet);
  }
}

TEST_F(MoverTest, AStarIsLaidFlatOnceAndTurnsAboutItsOwnUpFiveTimesAsFastAsItTravels) {
  vx::Object& star = make("Star", "Star");
  step();
  const vx::Quat laidFlat =
      vx::angleAxisDegrees(90, vx::kRight) * vx::angleAxisDegrees(5 * 50 * kFrame, vx::kUp);
  EXPECT_NEAR(std::abs(glm::dot(star.transform().rotation(), laidFlat)), 1.0f, 1e-6f);
  const vx::Quat before = star.transform().rotation();
  const float z = star.transform().position().z;
  step();
  EXPECT_NEAR(z - star.transform().position().z, 50 * kFrame, 1e-3);
  const vx::Quat turn = glm::inverse(before) * star.transform().rotation();
  EXPECT_NEAR(std::abs(glm::dot(turn, vx::angleAxisDegrees(5 * 50 * kFrame, vx::kUp))), 1.0f,
              1e-6f);
}

TEST_F(MoverTest, AnEnemyDrawsItsSpinAxisFromTheSixAtSetUp) {
  bool seen[6] = {};
  for (int i = 0; i < 60; ++i) {
    // 99 lies outside the six axes, so a value from 0 to 5 afterwards can only have been set by
    // the mover itself.
    vx::Object& enemy = make("Drone", "Enemy", {0, -300, 600}, vx::identityRotation(), 99);
    step();
    const int drawn = mover(enemy).Rotations;
    // These two must stop the test, because the value is used as an index into seen right after.
    ASSERT_GE(drawn, 0);
    ASSERT_LE(drawn, 5);
    seen[drawn] = true;
    world.destroy(enemy);
  }
  for (bool axis : seen) EXPECT_TRUE(axis);
}

// The handler is called directly, so no physics contact is needed. The two colliders are of the
// same type and differ in the object they sit on, which is what decides.
TEST_F(MoverTest, ASolidHitOnTheShipPutsTheObjectAsideAndRemovesIt) {
  auto& hull = shipObject.add<vx::SphereCollider>();
  vx::Object& other = world.create("Rock");
  auto& rock = other.add<vx::SphereCollider>();
  vx::Object& enemy = make("Drone", "Enemy", {42, -300, 600});
  vx::Ref<vx::Object> ref = enemy;
  step();
  mover(enemy).onCollisionEnter(rock);
  step();
  EXPECT_TRUE(ref) << "only the ship counts";
  // The place to be put aside is known before any hit on the ship: it keeps the object's x of 42
  // and takes 1 and -3 for the rest.
  EXPECT_EQ(mover(enemy).pos, vx::Vec3(42, 1, -3));
  mover(enemy).onCollisionEnter(hull);
  // The move happens within the call, while the removal is checked only after another frame.
  EXPECT_EQ(enemy.transform().position(), vx::Vec3(42, 1, -3));
  step();
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace game
