/*
 * Runs the spawners and the fighter jet in simulated time and checks when, where and what they
 * send out. The templates made by loggedTemplate record a Sighting, with name, time, position and
 * rotation, for each copy, and the tests read those lists instead of looking inside the spawners.
 * Delays are random within ranges, so most checks are bounds, widened by a few frames because
 * things happen only on frame steps. Each fixture's begin sets the fields right after adding the
 * component, before any frame runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/track_world.h"
#include "world/enemy_droid_gen.h"
#include "world/enemy_fighter_jet.h"
#include "world/enemy_instantiate.h"
#include "world/spawn_log.h"

namespace game {
namespace {

using testing::Sighting;

// Length of one frame in seconds, used as the unit of tolerance.
constexpr double kStep = 1.0 / 60;

class EnemyInstantiateTest : public testing::TrackWorld {
 protected:
  std::vector<Sighting> sent;
  vx::Object& spawnerObject = world.create("Streams");
  vx::Object& holder = world.create("AsteroidsHolder", &spawnerObject);

  EnemyInstantiateTest() {
    // The holder is switched off, yet the copies made from its children must still appear and log
    // themselves.
    holder.setActive(false);
    testing::loggedTemplate(world, "Pebble", sent, &holder);
    testing::loggedTemplate(world, "Boulder", sent, &holder);
  }
  void begin() {
    auto& spawner = spawnerObject.add<EnemyInstantiate>();
    // Only y and z of this position show up in the spawns. The x of 99 lies outside both streams'
    // ranges, so a spawn that used it would fail the range test.
    spawner.EnemyPos = {99, -300, 1000};
    spawner.StartDelay = 2;
    spawner.Interval = 5;
    spawner.AsteroidsHolder = holder;
  }
  // The two streams' spawns, told apart by their side of the lane.
  std::vector<Sighting> stream(bool left) const {
    std::vector<Sighting> picked;
    for (const Sighting& s : sent) {
      if ((s.at.x < 1) == left) picked.push_back(s);
    }
    return picked;
  }
};

TEST_F(EnemyInstantiateTest, EachStreamSendsBatchesOfTwelveToFifteenWithTheBatchPausesBetween) {
  begin();
  stepSeconds(120);
  std::set<std::string> kinds;
  for (const bool left : {true, false}) {
    const std::vector<Sighting> spawns = stream(left);
    // A slow batch takes about 22 seconds: 15 spacings of up to 1 second, then 7 seconds of
    // pauses. Even so, 120 seconds holds five, enough for this count and for the three whole
    // batches wanted below.
    ASSERT_GT(spawns.size(), 30u);
    EXPECT_NEAR(spawns.front().time, 2, 1.5 * kStep) << "the first comes after the start delay";
    // Starts at one because the first spawn has no gap before it; the loop adds the rest.
    std::vector<int> batches{1};
    for (std::size_t i = 1; i < spawns.size(); ++i) {
      const double gap = spawns[i].time - spawns[i - 1].time;
      // Spacings within a batch run from 0.3 to 1 second and pauses last at least 7.3, so 1.1
      // cleanly parts the two.
      if (gap > 1.1) {
        // The last spacing, the interval and the next start delay: 7.3 to 8 seconds.
        EXPECT_GE(gap, 7.3 - kStep) << i;
        EXPECT_LE(gap, 8.0 + 2 * kStep) << i;
        batches.push_back(1);
      } else {
        EXPECT_GE(gap, 0.3 - kStep) << i;
        ++batches.back();
      }
    }
    batches.pop_back();  // the last may still be going
    ASSERT_GE(batches.size(), 3u);
    for (const int size : batches) {
      EXPECT_GE(size, 12);
      EXPECT_LE(size, 15);
    }
    for (const Sighting& s : spawns) kinds.insert(s.name);
  }
  EXPECT_EQ(kinds, (std::set<std::string>{"Pebble(Clone)", "Boulder(Clone)"}));
}

TEST_F(EnemyInstantiateTest, TheLeftStreamKeepsBelowZeroAndTheRightFromThreeToTwenty) {
  begin();
  stepSeconds(200);
  std::set<float> left;
  std::set<float> right;
  for (const Sighting& s : sent) {
    EXPECT_EQ(s.at.x, std::round(s.at.x));
    EXPECT_EQ(s.at.y, -300);
    EXPECT_EQ(s.at.z, 1000);
    (s.at.x < 1 ? left : right).insert(s.at.x);
  }
  // The sets are ordered, so begin is the lowest x and rbegin the highest. The run has to be long
  // enough for both ends of each range to be drawn.
  EXPECT_EQ(*left.begin(), -21);
  EXPECT_EQ(*left.rbegin(), -1);
  EXPECT_EQ(*right.begin(), 3);
  EXPECT_EQ(*right.rbegin(), 20);
}

TEST_F(EnemyInstantiateTest, ADeadShipIsNoticedBetweenBatchesAndRecheckedEveryInterval) {
  ship.dead = true;
  begin();
  // The checks up to 25 seconds find the ship dead. It revives at 28, the check at 30 sees it, and
  // the first spawn follows at 32.
  stepSeconds(28);
  EXPECT_TRUE(sent.empty());
  ship.dead = false;
  stepSeconds(8);
  ASSERT_FALSE(sent.empty());
  // Noticed at the next re-check (every 5 seconds), then the 2-second start delay.
  EXPECT_NEAR(sent.front().time, 32, 1.5 * kStep);
  ship.dead = true;
  const std::size_t before = sent.size();
  // A new batch would need a living ship at its check, so whatever comes now belongs to one
  // already started.
  stepSeconds(3);
  EXPECT_GT(sent.size(), before) << "a batch under way finishes";
}

class EnemyDroidGenTest : public testing::TrackWorld {
 protected:
  std::vector<Sighting> sent;
  vx::Object& generatorObject = world.create("DroidGenerator");
  EnemyDroidGen* begin(bool generating) {
    // The turn is there to be recognised: droids must come out with the generator's rotation.
    generatorObject.transform().setRotation(vx::eulerDegrees({0, 30, 0}));
    auto& generator = generatorObject.add<EnemyDroidGen>();
    generator.GenratingDroids = generating;
    generator.Droid = testing::loggedTemplate(world, "Droid", sent);
    return &generator;
  }
};

TEST_F(EnemyDroidGenTest, ADroidComesOnEveryOtherPauseOfNineToEighteenSeconds) {
  begin(false);
  stepSeconds(400);
  // At the slowest, the first droid comes at 18 seconds and the rest 36 apart, so the tenth is due
  // by 342, well inside the 400.
  ASSERT_GE(sent.size(), 10u);
  EXPECT_GE(sent[0].time, 9 - kStep);
  EXPECT_LE(sent[0].time, 18 + 2 * kStep);
  for (std::size_t i = 1; i < sent.size(); ++i) {
    // Two pauses lie between droids, hence 18 to 36 seconds, and each pause may overrun by a
    // couple of frames.
    const double gap = sent[i].time - sent[i - 1].time;
    EXPECT_GE(gap, 18) << i;
    EXPECT_LE(gap, 36 + 4 * kStep) << i;
  }
  for (const Sighting& s : sent) {
    EXPECT_EQ(s.at, vx::Vec3(0, 0, 600));
    // For unit quaternions a dot product of 1 means the same rotation.
    EXPECT_NEAR(glm::dot(s.rotation, vx::eulerDegrees({0, 30, 0})), 1, 1e-5);
  }
  EXPECT_TRUE(world.log().contains("Here"));
}

TEST_F(EnemyDroidGenTest, AGeneratorThatHasJustSentRestsThroughItsFirstPause) {
  begin(true);
  // The first pause is spent without sending, so a droid needs two pauses and cannot come before
  // 18 seconds.
  stepSeconds(17.9);
  EXPECT_FALSE(world.log().contains("Here"));
  stepSeconds(40);
  ASSERT_FALSE(sent.empty());
  EXPECT_GE(sent[0].time, 18);
  EXPECT_LE(sent[0].time, 36 + 4 * kStep);
}

TEST_F(EnemyDroidGenTest, NothingIsSentWhileTheShipIsDead) {
  ship.dead = true;
  begin(false);
  stepSeconds(100);
  EXPECT_TRUE(sent.empty());
  ship.dead = false;
  // One pause ends within 18 seconds and brings a droid; the next needs two more pauses of at
  // least 9 seconds each.
  stepSeconds(18.1);
  EXPECT_EQ(sent.size(), 1u);
}

class EnemyFighterJetTest : public testing::TrackWorld {
 protected:
  std::vector<Sighting> rockets;
  vx::Object& jetObject = world.create("FighterJet");
  // Built from jetObject, so it has to be declared after it.
  EnemyFighterJet& jet = jetObject.add<EnemyFighterJet>();
  EnemyFighterJetTest() { jet.Rocket = testing::loggedTemplate(world, "Rocket", rockets); }
  vx::Vec3 at() const { return jetObject.transform().position(); }
};

TEST_F(EnemyFighterJetTest, AtSixtyFramesASecondItFiresEveryNinetyEightFramesFromWhereItIs) {
  jetObject.transform().setPosition({0, -300, 600});
  std::vector<std::int64_t> firedOn;
  for (int frame = 1; frame <= 400; ++frame) {
    const std::size_t before = rockets.size();
    step();
    if (rockets.size() > before) {
      firedOn.push_back(frame);
      // The jet moves about 0.1 units a frame, 3 a second sideways and 5 forward, so 0.2 allows
      // for roughly two frames of travel.
      EXPECT_NEAR(glm::distance(rockets.back().at, at()), 0, 0.2f) << "at the jet";
    }
  }
  EXPECT_EQ(firedOn, (std::vector<std::int64_t>{98, 196, 294, 392}));
}

TEST_F(EnemyFighterJetTest, FromBeyondTheWeaveItTurnsInwardAndHoldsThatHeadingPastTheOtherEdge) {
  jetObject.transform().setPosition({-20, -300, 600});
  step();
  // The sign runs against the axis: a negative speed moves the jet toward +x.
  EXPECT_EQ(jet.speed, -3);
  float last = at().x;
  int frames = 1;
  // The frame limit of 20 seconds ends the loop if the jet never crosses; the trip of 38 units
  // should take about 12.7.
  while (at().x <= 18 && frames < 60 * 20) {
    step();
    ++frames;
    ASSERT_GT(at().x, last) << "heading toward +x until beyond 18";
    last = at().x;
  }
  EXPECT_NEAR(static_cast<double>(frames) * kStep, 38.0 / 3, 0.05) << "3 units a second";
  EXPECT_NEAR(at().z, 600 - 5 * static_cast<double>(frames) * kStep, 0.05)
      << "creeping forward 5 units a second";
  step();
  EXPECT_EQ(jet.speed, 3);
  step(30);
  EXPECT_LT(at().x, last);
}

TEST_F(EnemyFighterJetTest, ItKeepsWeavingAndFiringWhileTheShipIsDead) {
  ship.dead = true;
  jetObject.transform().setPosition({0, -300, 600});
  // 200 frames cover the shots at 98 and 196. At 3 units a second they also carry the jet from 0
  // to -10, short of the edge, so it has not turned.
  step(200);
  EXPECT_EQ(rockets.size(), 2u);
  EXPECT_NEAR(at().x, -10, 0.1f);
}

}  // namespace
}  // namespace game
