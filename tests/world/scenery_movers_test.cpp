/*
 * Steps scenery components through simulated time and checks what they spawn and how they colour,
 * move or turn their objects. BackgroundBuildings is judged by the Sightings its copies leave in a
 * shared vector, sorted by position into a near group and two sides. The other components are
 * judged by reading the sprite, the transform or the component's own fields after a number of
 * seconds. Where a component draws at random, a test uses many objects or many seeds, so that the
 * extremes or each outcome can be seen.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/track_world.h"
#include "platform/render_attributes.h"
#include "world/background_buildings.h"
#include "world/forward.h"
#include "world/move_up.h"
#include "world/rotation.h"
#include "world/rotator.h"
#include "world/spawn_log.h"

namespace game {
namespace {

using testing::Sighting;

// The spawn times below may be off by 1.5 of these, which is 0.025 seconds.
constexpr double kStep = 1.0 / 60;

class BackgroundBuildingsTest : public testing::TrackWorld {
 protected:
  std::vector<Sighting> sent;
  vx::Object& skyline = world.create("Skyline");
  // Nothing is stepped here, so the spawner's first sends fall in the test's own first steps.
  BackgroundBuildingsTest() {
    testing::loggedTemplate(world, "Spire", sent, &skyline, true);
    testing::loggedTemplate(world, "Tower", sent, &skyline, true);
    skyline.add<BackgroundBuildings>();
  }
  // Depth separates the near building from the far ones at exactly 1000, and the sign of x then
  // gives the side. Left is positive x.
  static bool near(const Sighting& s) { return s.at.z < 1000; }
  static bool left(const Sighting& s) { return s.at.z == 1000 && s.at.x > 0; }
  static bool right(const Sighting& s) { return s.at.z == 1000 && s.at.x < 0; }
  // Times come out in the order of sending, so index 0 is the opening building of that side.
  std::vector<double> timesOf(bool (*side)(const Sighting&)) const {
    std::vector<double> times;
    for (const Sighting& s : sent) {
      if (side(s)) times.push_back(s.time);
    }
    return times;
  }
};

TEST_F(BackgroundBuildingsTest, OneNearAndOneEachSideAtOnceThenTwelveAndFifteenThenBothAt27) {
  // The sides wait in opposite order, left 12 then 15 and right 15 then 12, so they meet again at
  // 27. The run stops just after that.
  stepSeconds(27.1);
  ASSERT_EQ(timesOf(near).size(), 1u);
  const std::vector<double> lefts = timesOf(left);
  const std::vector<double> rights = timesOf(right);
  ASSERT_EQ(lefts.size(), 3u);
  ASSERT_EQ(rights.size(), 3u);
  EXPECT_NEAR(lefts[0], 0, 1.5 * kStep);
  EXPECT_NEAR(rights[0], 0, 1.5 * kStep);
  EXPECT_NEAR(lefts[1], 12, 1.5 * kStep);
  EXPECT_NEAR(rights[1], 15, 1.5 * kStep);
  EXPECT_NEAR(lefts[2], 27, 1.5 * kStep);
  EXPECT_NEAR(rights[2], 27, 1.5 * kStep);
}

TEST_F(BackgroundBuildingsTest, EachSideKeepsToItsOwnBandFarAheadAndTheNearOneCloseBy) {
  stepSeconds(600);
  for (const Sighting& s : sent) {
    EXPECT_EQ(s.at.x, std::round(s.at.x));
    if (near(s)) {
      EXPECT_GE(s.at.x, 250);
      EXPECT_LE(s.at.x, 300);
      EXPECT_EQ(s.at.y, -30);
      EXPECT_GE(s.at.z, 250);
      EXPECT_LE(s.at.z, 299);
    } else {
      EXPECT_GE(s.at.y, -30);
      EXPECT_LE(s.at.y, 50);
      // Each side has its own limits, 150 to 200 or -120 to -80. An x between the two bands fails
      // whichever side it is counted to.
      const bool onLeft = s.at.x > 0;
      EXPECT_GE(s.at.x, onLeft ? 150 : -120) << s.at.x;
      EXPECT_LE(s.at.x, onLeft ? 200 : -80) << s.at.x;
    }
  }
  // Even with fifteen seconds between sends, 600 seconds give about forty buildings on each side.
  EXPECT_GT(sent.size(), 80u);
}

class MoveUpTest : public testing::TrackWorld {
 protected:
  vx::Object& decoration = world.create("Beacon");
  vx::SpriteRenderer& sprite = decoration.add<vx::SpriteRenderer>();
  MoveUpTest() {
    // This colour is not one of the seven in the cycle, so an early change cannot go unnoticed.
    sprite.color = vx::Color{0.2f, 0.4f, 0.6f, 0.8f};
    decoration.add<moveUp>();
  }
};

TEST_F(MoveUpTest, ItFlipsEveryThirtySecondsAndCyclesItsSevenColoursFromThirtyOn) {
  stepSeconds(29.9);
  EXPECT_FALSE(sprite.flipY);
  EXPECT_EQ(sprite.color, (vx::Color{0.2f, 0.4f, 0.6f, 0.8f})) << "its own colour until then";
  // Samples fall 0.1 seconds after each change, about six steps, so rounding cannot put them on
  // the wrong side. The eighth row is the first colour again, and the flip is on after odd
  // multiples of thirty.
  const struct {
    double at;
    bool flipped;
    vx::Color colour;
  } checks[] = {
      {30.1, true, {1, 1, 1, 1}},  {60.1, false, {0.5f, 0.5f, 0.5f, 1}},
      {90.1, true, {0, 0, 0, 1}},  {120.1, false, {0, 1, 1, 1}},
      {150.1, true, {1, 0, 0, 1}}, {180.1, false, {1, 235.0f / 255, 4.0f / 255, 1}},
      {210.1, true, {0, 1, 0, 1}}, {240.1, false, {1, 1, 1, 1}},
  };
  double now = 29.9;
  for (const auto& check : checks) {
    // Steps only the difference since the last sample: 0.2 seconds the first time, 30 after that.
    stepSeconds(check.at - now);
    now = check.at;
    EXPECT_EQ(sprite.flipY, check.flipped) << check.at;
    EXPECT_EQ(sprite.color, check.colour) << check.at;
  }
}

class ForwardTest : public testing::TrackWorld {
 protected:
  // Name and tag both decide how Forward behaves, so they are set before it is added.
  vx::Object& mover(const char* name, const char* tag) {
    vx::Object& made = world.create(name);
    made.setTag(tag);
    made.transform().setPosition({0, -300, 1000});
    made.add<Forward>();
    return made;
  }
};

TEST_F(ForwardTest, ADriftingSphereTakesAWholeSpeedOfEightToTwentyFourAndGoesAfterThirtySeconds) {
  std::set<float> speeds;
  std::vector<vx::Ref<vx::Object>> spheres;
  // Sixty draws make it likely that both ends of the range occur, which the checks on the smallest
  // and largest speed require.
  for (int i = 0; i < 60; ++i) spheres.emplace_back(mover("Sphere(Clone)", "OutBounds"));
  // The drawn speed is read only after one step has run.
  step();
  for (const vx::Ref<vx::Object>& sphere : spheres) {
    const float speed = sphere->get<Forward>()->speed;
    EXPECT_EQ(speed, std::round(speed));
    speeds.insert(speed);
  }
  EXPECT_EQ(*speeds.begin(), 8);
  EXPECT_EQ(*speeds.rbegin(), 24);
  stepSeconds(29.9);
  EXPECT_TRUE(spheres[0]);
  stepSeconds(0.2);
  // About 30.1 seconds have passed by now, and the removal must not depend on the speed drawn.
  for (const vx::Ref<vx::Object>& sphere : spheres) EXPECT_FALSE(sphere);
}

TEST_F(ForwardTest, OthersKeepTheirSpeedAndStayAndNoneStopsForADeadShip) {
  // Each row breaks one condition for removal. The tag alone decides whether the speed is redrawn
  // from 30, but going after thirty seconds also needs the exact name Sphere(Clone).
  const struct {
    const char* name;
    const char* tag;
    bool slowed;
  } cases[] = {{"Sphere(Clone)", "Untagged", false},
               {"Rock(Clone)", "OutBounds", true},
               {"Sphere", "OutBounds", true}};
  ship.dead = true;
  for (const auto& c : cases) {
    const vx::Ref<vx::Object> made = mover(c.name, c.tag);
    made->transform().setRotation(vx::eulerDegrees({0, 90, 0}));
    // Ten seconds beyond the lifetime of a drifting sphere, so an object that is still there was
    // not given one.
    stepSeconds(40);
    ASSERT_TRUE(made) << c.name << " " << c.tag;
    const float speed = made->get<Forward>()->speed;
    if (c.slowed) {
      EXPECT_GE(speed, 8);
      EXPECT_LE(speed, 24);
    } else {
      EXPECT_EQ(speed, 30);
    }
    // Along its own -z, which the turn points at world -x.
    EXPECT_NEAR(made->transform().position().x, -speed * 40, 0.5f) << c.name;
    // An unchanged depth shows that the motion follows the object's own axis and not the world's.
    EXPECT_NEAR(made->transform().position().z, 1000, 1e-2);
    world.destroy(*made);
  }
}

class SpinTest : public testing::TrackWorld {
 protected:
  // Gives a signed angle: the full turn when the rotation is about axis, its negative when about
  // the opposite direction, and zero when about a perpendicular one.
  static float degreesAbout(const vx::Object& object, vx::Vec3 axis) {
    const vx::Quat q = object.transform().rotation();
    const float angle = glm::degrees(glm::angle(q));
    const vx::Vec3 about = glm::axis(q);
    return glm::dot(about, axis) * angle;
  }
};

TEST_F(SpinTest, ASphereWithItsUpFlagSetSpinsAboutUpWhateverItDraws) {
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    world.random().reseed(seed);
    vx::Object& sphere = world.create("Sphere");
    // The up flag, yasxis, is already set on a new Rotation, so it is not touched here.
    sphere.add<Rotation>().speed = 20;
    step();
    stepSeconds(1);
    // The extra first step is worth at most 20 / 60, about 0.33 degrees, which the tolerance
    // covers.
    EXPECT_NEAR(degreesAbout(sphere, vx::kUp), 20, 0.5f) << seed;
    world.destroy(sphere);
  }
}

TEST_F(SpinTest, ASphereWithNoFlagSetDrawsItsAxisAndOtherObjectsKeepTheirs) {
  std::set<int> axes;
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    world.random().reseed(seed);
    vx::Object& sphere = world.create("Sphere");
    auto& spin = sphere.add<Rotation>();
    spin.yasxis = false;
    step();
    // Codes the chosen axis as 0 for y, 1 for x and 2 for z. A sphere left without an axis gives
    // -1, which the comparison below rejects.
    axes.insert(spin.yasxis ? 0 : spin.xaxis ? 1 : spin.zaxis ? 2 : -1);
    world.destroy(sphere);
  }
  EXPECT_EQ(axes, (std::set<int>{0, 1, 2}));

  // Only the exact name Sphere draws an axis. With the (Clone) ending and no flag set, the object
  // must not turn at all.
  vx::Object& still = world.create("Sphere(Clone)");
  still.add<Rotation>().yasxis = false;
  vx::Object& left = world.create("Wheel");
  auto& leftSpin = left.add<Rotation>();
  leftSpin.yasxis = false;
  leftSpin.xaxis = true;
  stepSeconds(2);
  EXPECT_EQ(still.transform().rotation(), vx::identityRotation());
  EXPECT_NEAR(degreesAbout(left, -vx::kRight), 20, 0.5f) << "10 degrees a second about left";
}

TEST_F(SpinTest, ARotatorRollsSixDegreesASecondAboutItsForwardAxis) {
  vx::Object& wheel = world.create("Wheel");
  wheel.add<Rotator>();
  stepSeconds(5);
  // Six degrees a second for five seconds is 30, and the tolerance equals three steps of 0.1
  // degrees.
  EXPECT_NEAR(degreesAbout(wheel, vx::kForward), 30, 0.3f);
}

}  // namespace
}  // namespace game
