/*
 * Runs two planet spawners and the planets' own movement in a simulated world and checks what
 * appears, where, when and for how long. The spawner fixtures hang logged templates under a parent
 * object; a copy that wakes appends a Sighting to the fixture's sent vector, and the tests step
 * the clock and then read that vector. The movement fixture has no log and reads the planet's
 * transform directly, after choosing a random seed that gives the tumble it wants. Components are
 * added once the objects they work on are in place, and only then does time advance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "core/track_world.h"
#include "platform/random.h"
#include "world/out_bounds.h"
#include "world/planets_instanciate.h"
#include "world/planets_movements.h"
#include "world/spawn_log.h"

namespace game {
namespace {

using testing::Sighting;

// Time tolerances are written as multiples of this step, because a spawn can only land on a step
// and not between two.
constexpr double kStep = 1.0 / 60;

class PlanetsInstanciateTest : public testing::TrackWorld {
 protected:
  // The templates hold a pointer to this vector, so a test that reuses it must clear it in place.
  std::vector<Sighting> sent;
  vx::Object& field = world.create("PlanetField");

  // The children P0 to P5 exist before the spawner is added, and their order is what the planet
  // names are checked against. One step is already spent when this returns.
  void begin() {
    for (int i = 0; i < 6; ++i) {
      testing::loggedTemplate(world, "P" + std::to_string(i), sent, &field, true);
    }
    field.add<PlanetsInstanciate>();
    step();
  }
  // A depth of exactly 1000 marks a later planet. The opening ones lie much nearer: with at most
  // five of them, the last band ends at 500 + 79 = 579.
  std::vector<Sighting> later() const {
    std::vector<Sighting> picked;
    for (const Sighting& s : sent) {
      if (s.at.z == 1000) picked.push_back(s);
    }
    return picked;
  }
};

TEST_F(PlanetsInstanciateTest, TheFirstPlanetsAreTheFirstChildrenInOrderOnePerDepthBand) {
  // The x of an opening planet may be any value in this set, while its height is fixed by its
  // place in the order.
  const std::set<float> xs{-309, -56, -104, 110, 336, 200};
  const float heights[] = {100, 108, -100, -108, 175};
  std::set<std::size_t> counts;
  // Thirty seeds give each possible number of opening planets a chance to turn up.
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    sent.clear();
    world.random().reseed(seed);
    // Each pass has its own parent and destroys it at the end, so its spawner is gone before the
    // next seed. The fixture's own field never gets a spawner in this test.
    vx::Object& one = world.create("PlanetField");
    for (int i = 0; i < 6; ++i) {
      testing::loggedTemplate(world, "P" + std::to_string(i), sent, &one, true);
    }
    one.add<PlanetsInstanciate>();
    step();
    std::vector<Sighting> first;
    for (const Sighting& s : sent) {
      if (s.at.z != 1000) first.push_back(s);
    }
    counts.insert(first.size());
    for (std::size_t j = 0; j < first.size(); ++j) {
      EXPECT_EQ(first[j].name, "P" + std::to_string(j) + "(Clone)");
      EXPECT_EQ(xs.count(first[j].at.x), 1u) << first[j].at.x;
      EXPECT_EQ(first[j].at.y, heights[j]);
      // Bands start 100 apart and are 79 deep, so they cannot overlap: for j = 2 the planet must
      // lie from 300 to 379.
      const auto nearest = static_cast<float>(100 * (j + 1));
      EXPECT_GE(first[j].at.z, nearest);
      EXPECT_LE(first[j].at.z, nearest + 79);
    }
    world.destroy(one);
  }
  // Equality works both ways: a count outside three to five fails, and so does one of the three
  // that never came up.
  EXPECT_EQ(counts, (std::set<std::size_t>{3, 4, 5}));
}

TEST_F(PlanetsInstanciateTest, LaterPlanetsComeAtZeroThirtyFourThenEveryTwentyFourInTurnOfSector) {
  begin();
  // Just past the sixth planet at 130 and well before a seventh, which would be due at 154.
  stepSeconds(131);
  const std::vector<Sighting> planets = later();
  ASSERT_EQ(planets.size(), 6u);
  // After the 34-second wait each time adds 24: 34, 58, 82, 106, 130.
  const double due[] = {0, 34, 58, 82, 106, 130};
  // Upper left, lower left, upper right, upper right, and round again.
  const struct {
    // The pattern is four long, so planet 4 is held to the limits of planet 0 and planet 5 to
    // those of planet 1.
    float xLow, xHigh, yLow, yHigh;
  } sectors[] = {{-150, -1, 100, 199}, {-150, -1, -200, -100}, {0, 149, 100, 199},
                 {0, 149, 100, 199},   {-150, -1, 100, 199},   {-150, -1, -200, -100}};
  for (std::size_t i = 0; i < planets.size(); ++i) {
    EXPECT_NEAR(planets[i].time, due[i], 1.5 * kStep) << i;
    EXPECT_GE(planets[i].at.x, sectors[i].xLow) << i;
    EXPECT_LE(planets[i].at.x, sectors[i].xHigh) << i;
    EXPECT_GE(planets[i].at.y, sectors[i].yLow) << i;
    EXPECT_LE(planets[i].at.y, sectors[i].yHigh) << i;
  }
}

TEST_F(PlanetsInstanciateTest, ItKeepsSendingWhileTheShipIsDeadAndSwitchesItsCopiesOn) {
  // Set before the spawner exists, so the opening planets are sent with a dead ship too. Sixty
  // seconds then cover the later ones due at 0, 34 and 58.
  ship.dead = true;
  begin();
  stepSeconds(60);
  EXPECT_EQ(later().size(), 3u);
  for (vx::Object* object : world.objects()) {
    // The templates were created switched off, so only the copies are expected to be active.
    if (object->name().ends_with("(Clone)")) {
      EXPECT_TRUE(object->activeInHierarchy());
    }
  }
}

class PlanetsMovementsTest : public testing::TrackWorld {
 protected:
  // The world's next draw, the planet's first tumble, is known from the seed.
  vx::Object& planetWithTumble(std::int32_t tumble, const char* name = "Rock") {
    // The loop has no upper limit and ends only when a seed yields the tumble, so ask only for
    // values that range(-8, 8) can return. The probe is a separate generator, which leaves the
    // world's own sequence untouched until the reseed. A further draw between that reseed and the
    // planet's own would change its tumble.
    for (std::uint64_t seed = 1;; ++seed) {
      vx::Random probe(seed);
      if (probe.range(-8, 8) == tumble) {
        world.random().reseed(seed);
        break;
      }
    }
    vx::Object& planet = world.create(name);
    planet.transform().setPosition({50, 150, 1000});
    planet.add<PlanetsMovements>();
    return planet;
  }
};

TEST_F(PlanetsMovementsTest, ItDriftsTenUnitsASecondAndAZeroTumbleOnlyDrifts) {
  vx::Object& planet = planetWithTumble(0);
  // Stops short of ten seconds, when a new tumble would be drawn and could turn the planet.
  stepSeconds(9.5);
  EXPECT_NEAR(planet.transform().position().z, 1000 - 95, 0.05);
  EXPECT_EQ(planet.transform().position().x, 50);
  // A quaternion and its negative are the same rotation, so the absolute dot product is compared
  // with 1.
  EXPECT_NEAR(std::abs(glm::dot(planet.transform().rotation(), vx::identityRotation())), 1, 1e-6);
}

TEST_F(PlanetsMovementsTest, TumblesOfMinusEightToMinusFiveRollAboutTheForwardAxisOnly) {
  vx::Object& planet = planetWithTumble(-6);
  stepSeconds(5);
  const vx::Quat expected = vx::angleAxisDegrees(-6 * 5, vx::kForward);
  EXPECT_NEAR(std::abs(glm::dot(planet.transform().rotation(), expected)), 1, 1e-5);
}

TEST_F(PlanetsMovementsTest, OtherTumblesTurnAboutTwoAxesAndTheTumbleIsRedrawnEveryTenSeconds) {
  vx::Object& planet = planetWithTumble(7);
  stepSeconds(1);
  const vx::Vec3 forward = planet.transform().forward();
  EXPECT_GT(std::abs(forward.y), 0.05f) << "pitched about x";
  // Seven degrees about one axis alone would stay below 9; seven about each of two perpendicular
  // axes comes to about 9.9.
  EXPECT_GT(glm::degrees(glm::angle(planet.transform().rotation())), 9.0f);
  std::set<int> seenAngles;
  vx::Quat before = planet.transform().rotation();
  for (int period = 0; period < 12; ++period) {
    stepSeconds(10);
    const vx::Quat now = planet.transform().rotation();
    // Multiplying by the inverse of the earlier rotation leaves just the turn made in this window.
    // A constant tumble would round to one or two values, so a third shows a redraw.
    seenAngles.insert(
        static_cast<int>(std::lround(glm::degrees(glm::angle(glm::inverse(before) * now)))));
    before = now;
  }
  EXPECT_GT(seenAngles.size(), 2u) << "a new tumble every ten seconds";
}

TEST_F(PlanetsMovementsTest, OnlyACopyNamedPlanetsGoesAfterAHundredSeconds) {
  // A Ref tests false once its object is destroyed, so it can be asked after the removal where a
  // plain reference could not.
  const vx::Ref<vx::Object> named = planetWithTumble(0, "Planets(Clone)");
  const vx::Ref<vx::Object> other = planetWithTumble(0, "Moon(Clone)");
  stepSeconds(99.9);
  EXPECT_TRUE(named);
  stepSeconds(0.2);
  EXPECT_FALSE(named) << "even while still ahead of the ship";
  EXPECT_TRUE(other);
}

TEST_F(PlanetsMovementsTest, WhileTheShipIsDeadItHangsStill) {
  vx::Object& planet = planetWithTumble(-6);
  step();
  ship.dead = true;
  // The pose is taken after one live step. The tumble is not zero, so a planet that kept turning
  // would show it.
  const vx::Vec3 at = planet.transform().position();
  const vx::Quat turned = planet.transform().rotation();
  stepSeconds(3);
  EXPECT_EQ(planet.transform().position(), at);
  EXPECT_EQ(planet.transform().rotation(), turned);
}

class OutBoundsTest : public testing::TrackWorld {
 protected:
  std::vector<Sighting> sent;
  vx::Object& laneObject = world.create("Lane");
  vx::Object& holder = world.create("PlanetHolder", &laneObject);

  // The holder is off before the templates go in: each is active in itself but not in the
  // hierarchy, and so does not wake.
  OutBoundsTest() {
    holder.setActive(false);
    testing::loggedTemplate(world, "First", sent, &holder);
    testing::loggedTemplate(world, "Second", sent, &holder);
  }
  void begin(bool planets, bool droids) {
    auto& lane = laneObject.add<OutBounds>();
    lane.PlanetHolder = holder;
    lane.isPlanet = planets;
    lane.isEnemyDroid = droids;
  }
};

TEST_F(OutBoundsTest, APlanetLaneSendsEveryFiveAndAHalfToTenAndAHalfSecondsDownTheMiddle) {
  begin(true, false);
  stepSeconds(300);
  // Gaps of at most 10.5 seconds leave room for at least 28 planets in 300 seconds.
  ASSERT_GT(sent.size(), 25u);
  EXPECT_NEAR(sent[0].time, 1.5, 1.5 * kStep);
  std::set<std::string> kinds;
  for (std::size_t i = 0; i < sent.size(); ++i) {
    EXPECT_EQ(sent[i].at.x, 0);
    EXPECT_GE(sent[i].at.y, -310);
    EXPECT_LE(sent[i].at.y, -280);
    EXPECT_EQ(sent[i].at.z, 1000);
    kinds.insert(sent[i].name);
    if (i == 0) continue;
    const double gap = sent[i].time - sent[i - 1].time;
    EXPECT_GE(gap, 5.5) << i;
    // A wait can end a few steps late but never early, so only the upper limit has slack.
    EXPECT_LE(gap, 10.5 + 3 * kStep) << i;
  }
  EXPECT_EQ(kinds.size(), 2u);
}

TEST_F(OutBoundsTest, ADroidLaneSendsSixDroidsInTurnNineAndAHalfSecondsApartThenNothing) {
  begin(false, true);
  stepSeconds(200);
  // The sixth droid is due at 1.5 + 9.5 * 5 = 49 seconds, which leaves about 150 seconds in which
  // a seventh would be noticed.
  ASSERT_EQ(sent.size(), 6u);
  for (std::size_t i = 0; i < sent.size(); ++i) {
    EXPECT_EQ(sent[i].name, i % 2 == 0 ? "Second(Clone)" : "First(Clone)") << i;
    EXPECT_EQ(sent[i].at, vx::Vec3(0, -300, 1000));
    // Lateness adds up from one wait to the next, so the tolerance grows by two steps per droid,
    // from 2 steps to 12.
    EXPECT_NEAR(sent[i].time, 1.5 + 9.5 * static_cast<double>(i),
                (2 + 2 * static_cast<double>(i)) * kStep)
        << i;
  }
}

TEST_F(OutBoundsTest, AnyOtherLaneSendsEveryTwelveSecondsAndNothingWhileTheShipIsDead) {
  begin(false, false);
  stepSeconds(40);
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_NEAR(sent[3].time - sent[2].time, 12, 2 * kStep);
  EXPECT_EQ(sent[3].at.y, -300);
  ship.dead = true;
  // Five times the usual gap, so a lane that ignored the dead ship would add several more.
  stepSeconds(60);
  EXPECT_EQ(sent.size(), 4u);
}

}  // namespace
}  // namespace game
