/*
 * Tests the controller that fills the track with stars, wave objects and changing environments,
 * each on its own timing. Templates record every copy they produce, so a test sets the interface
 * and ship state, switches the spawner on, runs simulated time and then studies the list of
 * creations. Fixed timings are checked to the frame, while random choices are checked with wide
 * bounds over many passes. The spawner starts switched off, so settings must be made before begin.
 */
#include "core/game_controller.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/track_world.h"

namespace game {
namespace {

// What the spawner created, and when.
struct Creation {
  // Ends in "(Clone)" for copies, which is the form the counting helpers look for.
  std::string name;
  vx::Vec3 at;
  vx::Quat rotation;
  std::int64_t frame;
};

class Spawned : public vx::Behaviour<Spawned> {
 public:
  std::vector<Creation>* log = nullptr;
  bool vanish = false;  // leaves at once, so long runs stay light
  // Destruction waits until start, after awake has already written the record, so a vanished
  // object still counts.
  void start() override {
    if (vanish) world().destroy(object());
  }
  void awake() override {
    if (log) {
      log->push_back({object().name(), transform().position(), transform().rotation(),
                      world().time().frameCount});
    }
  }
  static void describe(vx::TypeBuilder<Spawned>& t) { t.name("Spawned"); }
};

class SpawnerTest : public testing::TrackWorld {
 protected:
  SpawnerTest() {
    spawner.setTag("GameController");
    // While the object is off the controller creates nothing, which lets each test change its
    // fields first.
    spawner.setActive(false);
    controller.spwanPosition = {0, -300, 900};
    controller.coin = proto("Star");
    controller.Objects = {proto("EnemyJelly02"), proto("EnemyPlanet"), proto("JetIsland")};
    // Environments must not vanish by themselves, since the tests check that the controller
    // removes them. The tags matter too, because removal finds the old environment by tag.
    controller.Enemies = {proto("Squadron", "DroidContainer", false),
                          proto("Belt", "PlanetMids", false),
                          proto("Barrage", "DroidContainer", false)};
    // Two missiles is the least that lets waves and environments come. Level 1 stands for a later
    // galaxy, where all wave objects may be sent.
    ui.Missile = 2;
    ui.Level_Handler = 1;
  }

  vx::Ref<vx::Object> proto(const std::string& name, const std::string& tag = "Untagged",
                            bool vanish = true) {
    vx::Object& made = world.createTemplate(name);
    made.setTag(tag);
    auto& spawned = made.add<Spawned>();
    spawned.log = &created;
    spawned.vanish = vanish;
    return made;
  }
  // Takes one step, so what the controller does on its first frame is already in the list on
  // return.
  void begin() {
    spawner.setActive(true);
    step();
  }
  int count(const std::string& name) const {
    int n = 0;
    for (const Creation& c : created) n += c.name == name ? 1 : 0;
    return n;
  }
  std::vector<Creation> named(const std::string& name) const {
    std::vector<Creation> out;
    for (const Creation& c : created) {
      if (c.name == name) out.push_back(c);
    }
    return out;
  }
  // Counts only the three default wave names; a test that swaps in other templates must count them
  // itself.
  int waveObjects() const {
    return count("EnemyJelly02(Clone)") + count("EnemyPlanet(Clone)") + count("JetIsland(Clone)");
  }
  int environments() const {
    return count("Squadron(Clone)") + count("Belt(Clone)") + count("Barrage(Clone)");
  }

  std::vector<Creation> created;
  vx::Object& spawner = world.create("Spawner");
  GameController& controller = spawner.add<GameController>();
};

TEST_F(SpawnerTest, DoesNothingUntilItsObjectIsSwitchedOn) {
  step(600);
  EXPECT_TRUE(created.empty());
  begin();
  EXPECT_EQ(controller.player.get(), &shipObject);
  EXPECT_EQ(world.scheduler().routineCount(controller), 5u);
}

// The missile count is read again while running, not just at the start: raising it to 2 brings an
// environment within three frames.
TEST_F(SpawnerTest, WithFewerThanTwoMissilesOnlyStarsCome) {
  ui.Missile = 1;
  begin();
  stepSeconds(130);
  EXPECT_EQ(waveObjects(), 0);
  EXPECT_EQ(environments(), 0);
  EXPECT_EQ(controller.MaxPlayed, 0);
  EXPECT_GT(count("Star(Clone)"), 0);
  ui.Missile = 2;
  step(3);
  EXPECT_EQ(environments(), 1);
}

TEST_F(SpawnerTest, StarLanesDropEveryFourSecondsAndTwoFramesWithinTheirBounds) {
  ui.firstGame = true;  // every pass drops its star
  begin();
  stepSeconds(40);
  // 40 s is 2400 frames. Passes fall on frames 1, 243 and so on up to 2179; the next, on 2421, is
  // out of reach.
  const std::vector<Creation> stars = named("Star(Clone)");
  // Passes at frame 1, then every 240 + 2 frames: 10 in 40 s, in each of the three lanes.
  ASSERT_EQ(stars.size(), 30u);
  // The map sorts by frame, and each list keeps creation order, so entries 0, 1 and 2 are the
  // left, middle and right lanes.
  std::map<std::int64_t, std::vector<float>> byFrame;
  for (const Creation& star : stars) {
    byFrame[star.frame].push_back(star.at.x);
    EXPECT_EQ(star.at.y, -300);
    EXPECT_EQ(star.at.z, 900);
    EXPECT_EQ(star.rotation, vx::identityRotation());
  }
  std::int64_t expected = 1;
  for (const auto& [frame, xs] : byFrame) {
    EXPECT_EQ(frame, expected);
    ASSERT_EQ(xs.size(), 3u);
    EXPECT_GE(xs[0], -145);
    EXPECT_LE(xs[0], -75);
    EXPECT_GE(xs[1], -50);
    EXPECT_LE(xs[1], 50);
    EXPECT_GE(xs[2], 75);
    EXPECT_LE(xs[2], 145);
    expected += 242;
  }
}

// About 396 passes per lane are drawn from 71 whole positions in each outer lane and 101 in the
// middle one, enough to expect the ends. The cast does not blur the test: within the lane's
// bounds, only exactly -145 becomes -145.
TEST_F(SpawnerTest, EachLaneDrawsBothOfItsEnds) {
  ui.firstGame = true;
  begin();
  std::map<int, int> seen;
  stepSeconds(4 * 400);
  for (const Creation& star : named("Star(Clone)")) ++seen[static_cast<int>(star.at.x)];
  for (int end : {-145, -75, -50, 50, 75, 145}) EXPECT_GT(seen[end], 0) << end;
}

TEST_F(SpawnerTest, OutsideTheTutorialAboutHalfThePassesDropAStar) {
  begin();
  stepSeconds(4 * 100);
  // Some 100 passes in three lanes give about 300 chances and so about 150 stars. The bounds of 75
  // and 225 leave room for luck.
  const int stars = count("Star(Clone)");
  EXPECT_GT(stars, 3 * 100 / 4);
  EXPECT_LT(stars, 3 * 100 * 3 / 4);
}

struct CentreCase {
  float shipX;
  bool stars;
};

// The centre includes its edges: at 20 and -20 stars still wait, at 21 and -21 they come. Missile
// is 0 to keep waves and environments away.
TEST_F(SpawnerTest, InTheFirstGalaxyStarsWaitUntilTheShipLeavesTheCentre) {
  ui.Level_Handler = 0;
  ui.firstGame = true;
  ui.Missile = 0;
  begin();
  for (const CentreCase c : {CentreCase{0, false}, CentreCase{20, false}, CentreCase{-20, false},
                             CentreCase{21, true}, CentreCase{-21, true}}) {
    SCOPED_TRACE(c.shipX);
    shipObject.transform().setPosition({c.shipX, -300, 35});
    stepSeconds(5);  // any pass under way finishes its wait
    const int before = count("Star(Clone)");
    // 8.1 s is 486 frames, room for two passes 242 frames apart. Two passes in three lanes make
    // the 6 stars expected.
    stepSeconds(8.1);
    EXPECT_EQ(count("Star(Clone)") - before, c.stars ? 6 : 0);
  }
}

// The routines have to live through the death rather than end, since nothing restarts them here
// when the flag clears.
TEST_F(SpawnerTest, NothingIsDroppedWhileTheShipIsDeadAndItAllResumesAfterARevive) {
  ship.dead = true;
  begin();
  stepSeconds(60);
  EXPECT_EQ(waveObjects(), 0);
  EXPECT_EQ(count("Star(Clone)"), 0);
  ship.dead = false;
  stepSeconds(30);
  EXPECT_GT(waveObjects(), 0);
  EXPECT_GT(count("Star(Clone)"), 0);
}

// The panel being active is the whole signal; hiding it is enough to let waves through again.
TEST_F(SpawnerTest, WaveObjectsWaitWhileAPowerUpTimerShows) {
  vx::Object& panel = world.create("TimePanel");
  ui.TimePanel = panel;
  begin();
  stepSeconds(60);
  EXPECT_EQ(waveObjects(), 0);
  panel.setActive(false);
  stepSeconds(60);
  EXPECT_GT(waveObjects(), 0);
}

TEST_F(SpawnerTest, AnArrayOfThreeInALaterGalaxyFillsAboutHalfThePassesWithAllThree) {
  begin();
  // Waits average 9 s, so this gives about 200 passes. If half are filled, about 100 objects
  // appear, well inside the bounds of 66 and 133.
  stepSeconds(9.0 * 200);  // about 200 passes of 7 to 11 seconds
  const int made = waveObjects();
  EXPECT_GT(made, 200 / 3);
  EXPECT_LT(made, 200 * 2 / 3);
  for (const char* name : {"EnemyJelly02(Clone)", "EnemyPlanet(Clone)", "JetIsland(Clone)"}) {
    // An even split gives each object a third; a fifth is the lower bound, so a rare or missing
    // choice fails.
    EXPECT_GT(count(name), made / 5) << name;
  }
  for (const Creation& wave : named("JetIsland(Clone)")) {
    EXPECT_EQ(wave.at, vx::Vec3(0, -300, 900));
    EXPECT_EQ(wave.rotation, vx::identityRotation());
  }
}

TEST_F(SpawnerTest, TheFirstGalaxyOnlyEverSendsTheFirstWaveObject) {
  ui.Level_Handler = 0;
  begin();
  stepSeconds(9.0 * 60);
  EXPECT_GT(count("EnemyJelly02(Clone)"), 10);
  EXPECT_EQ(count("EnemyPlanet(Clone)") + count("JetIsland(Clone)"), 0);
}

TEST_F(SpawnerTest, WaveObjectsAreSpacedBySevenToElevenSecondsAndThreeFrames) {
  // Six entries leave no pass empty, which the gap check depends on: a skipped pass would show up
  // as two waits added together. One shared name lets a single lookup find them all.
  controller.Objects = {proto("A"), proto("A"), proto("A"), proto("A"), proto("A"), proto("A")};
  begin();
  stepSeconds(600);
  const std::vector<Creation> waves = named("A(Clone)");
  ASSERT_GT(waves.size(), 40u);
  std::map<std::int64_t, int> gaps;
  for (std::size_t i = 1; i < waves.size(); ++i) ++gaps[waves[i].frame - waves[i - 1].frame];
  // Each wait ends on the first frame at or past its time, then three frames more.
  for (const auto& [gap, times] : gaps) {
    EXPECT_TRUE(gap == 7 * 60 + 3 || gap == 8 * 60 + 3 || gap == 9 * 60 + 3 || gap == 10 * 60 + 3 ||
                gap == 11 * 60 + 3)
        << gap;
  }
  EXPECT_EQ(gaps.size(), 5u) << "every interval from 7 to 11 occurs";
}

TEST_F(SpawnerTest, EnvironmentsCycleThirtySeventySevenAndFifteenSecondsReplacingTheLast) {
  spawner.transform().setRotation(vx::eulerDegrees({0, 30, 0}));
  // Switched on without begin, because begin takes a step and the loop must check the first change
  // on frame 1 itself.
  spawner.setActive(true);
  struct Change {
    std::int64_t frame;
    const char* created;
    std::int32_t next;
    bool beenHere;
  };
  // Each wait ends on the first frame at or past its time, then two frames more.
  const Change changes[] = {
      {1, "Squadron(Clone)", 1, true},
      {1 + 30 * 60 + 2, "Belt(Clone)", 2, false},
      {1 + 107 * 60 + 4, "Barrage(Clone)", 0, false},
      {1 + 122 * 60 + 6, "Squadron(Clone)", 1, true},
  };
  int made = 0;
  for (const Change& change : changes) {
    SCOPED_TRACE(change.created);
    // Stops one frame short of the change, so the check below proves it is not early and the
    // single step after it proves it is not late. For the second change that is frame 1802, then
    // 1803.
    step(static_cast<int>(change.frame - world.time().frameCount) - 1);
    EXPECT_EQ(environments(), made);
    step();
    ++made;
    ASSERT_EQ(environments(), made);
    const Creation& last = created.back();
    EXPECT_EQ(last.name, change.created);
    EXPECT_EQ(last.at, vx::Vec3(0, 0, 0));
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
    EXPECT_NEAR(std::abs(glm::dot(last.rotation, spawner.transform().rotation())), 1, 1e-6);
    EXPECT_EQ(controller.DushmanNumber, change.next);
    EXPECT_EQ(controller.beenHere, change.beenHere);
    EXPECT_EQ(controller.MaxPlayed, made);
    // Only the newest environment is left.
    EXPECT_EQ(
        world.findAllWithTag("DroidContainer").size() + world.findAllWithTag("PlanetMids").size(),
        1u);
  }
}

// Removal stops at the first tag that finds something. That is why the old planets outlive the
// first change, and why the second change takes them and leaves the squadron standing.
TEST_F(SpawnerTest, AChangeRemovesOnlyTheFirstTagOfItsRowThatFindsAnObject) {
  // The first change looks for "DroidContainer" first, then "PlanetMids".
  vx::Ref<vx::Object> droids = world.create("OldDroids");
  droids->setTag("DroidContainer");
  vx::Ref<vx::Object> planets = world.create("OldPlanets");
  planets->setTag("PlanetMids");
  begin();
  step();
  EXPECT_FALSE(droids);
  EXPECT_TRUE(planets);
  // The second looks for "PlanetMids" first.
  stepSeconds(30.1);
  EXPECT_FALSE(planets);
  EXPECT_EQ(world.findAllWithTag("DroidContainer").size(), 1u) << "the squadron stays";
}

TEST_F(SpawnerTest, AChangeWithNothingToRemoveStillCreatesTheNextEnvironment) {
  // The number picks the entry to create next, so starting at 1 skips the squadron and begins with
  // the belt on an empty track.
  controller.DushmanNumber = 1;
  begin();
  EXPECT_EQ(count("Belt(Clone)"), 1);
  EXPECT_EQ(controller.DushmanNumber, 2);
}

TEST_F(SpawnerTest, OnceTheBossIsSentTheEnvironmentStaysAndChangesStopCounting) {
  begin();
  stepSeconds(10);
  // Set directly, so only the flag's effect on the cycle is tested, without the boss's own objects
  // or clearing.
  controller.bossBejhDiya = true;
  stepSeconds(300);
  EXPECT_EQ(controller.MaxPlayed, 1);
  EXPECT_EQ(environments(), 1);
  EXPECT_NE(world.findWithTag("DroidContainer"), nullptr);
  EXPECT_GT(waveObjects(), 0) << "waves keep coming";
}

}  // namespace
}  // namespace game
