/*
 * Checks the ship's missiles, its laser with heat and cooling, the triggers and the bomb that
 * clears the scene. Firing tests set a trigger and count the copies that appear while frames run;
 * stepFixed() makes each frame one fixed step long, which keeps launch times easy to predict.
 * Cooling is also tested by calling its method directly, one call per frame's worth. The bomb
 * takes its targets when it is called but removes them over the following frames, so those tests
 * step between the call and the checks.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/ship_fixture.h"
#include "interface/progress_keys.h"
#include "platform/input.h"

namespace game {
namespace {

using testing::ShipFixture;

// Stands in for the droid controller: its health and its count of destroyed droids.
class FakeDroidFire : public vx::Behaviour<FakeDroidFire> {
 public:
  // The bomb test for the boss starts from this 100 and expects 80 after one bomb.
  float Health = 100;
  int counted = 0;
  int* tally = nullptr;  // shared by droids that each carry their own controller
  void DroidKChallangeKoSamajhneyWala() {
    ++counted;
    if (tally) ++*tally;
  }
  static void describe(vx::TypeBuilder<FakeDroidFire>& t) {
    // The ship knows nothing of this test type, so the health and the count are reachable only
    // under these registered names.
    t.name("DroidFire")
        .field("Health", &FakeDroidFire::Health)
        .op("DroidKChallangeKoSamajhneyWala", &FakeDroidFire::DroidKChallangeKoSamajhneyWala);
  }
};

class ShipWeaponsTest : public ShipFixture {
 public:
  // Frame numbers (from 1) at which each copy of `name` appeared while stepping.
  std::vector<int> launches(const std::string& name, int frames, bool fixedFrames) {
    std::vector<int> at;
    // Copies already present are not reported. The method assumes that launched copies stay in the
    // world: if one vanished, the count would drop and hide a later launch. Two launches in one
    // frame give that frame twice.
    int seen = countNamed(name);
    for (int frame = 1; frame <= frames; ++frame) {
      fixedFrames ? stepFixed() : step();
      for (int now = countNamed(name); seen < now; ++seen) at.push_back(frame);
    }
    return at;
  }
  // Makes an object without a collider or a set position, which is enough for a bomb that finds
  // its targets without contact.
  vx::Object& tagged(const std::string& name, const std::string& tag) {
    vx::Object& object = world.create(name);
    object.setTag(tag);
    return object;
  }
};

TEST_F(ShipWeaponsTest, HeldMissilesLeaveEveryFiveFixedStepsAndTwoFramesUntilTheStockIsEmpty) {
  startShip();
  ui->Missile = 8;
  player->isFiringMisseles = true;
  // The eighth missile leaves at frame 1 + 7 × 7 = 50; the other 30 frames show that nothing
  // follows once the stock is empty.
  const std::vector<int> at = launches("Missile(Clone)", 80, true);
  // One fixed step per frame: five fixed steps and two frames make seven frames.
  EXPECT_EQ(at, (std::vector<int>{1, 8, 15, 22, 29, 36, 43, 50}));
  EXPECT_EQ(ui->Missile, 0);
  EXPECT_EQ(soundsPlayed("missile"), 8);
}

TEST_F(ShipWeaponsTest, AtSixtyFramesASecondMissilesStillCountFiveFixedStepsThenTwoFrames) {
  startShip();
  ui->Missile = 8;
  player->isFiringMisseles = true;
  // Starts with the count before the first frame, so the index equals the frame number used in the
  // launch list.
  std::vector<std::int64_t> fixedAfter{world.time().fixedStepCount};
  std::vector<int> at;
  int seen = 0;
  for (int frame = 1; frame <= 60; ++frame) {
    step();
    fixedAfter.push_back(world.time().fixedStepCount);
    for (int now = countNamed("Missile(Clone)"); seen < now; ++seen) at.push_back(frame);
  }
  ASSERT_GE(at.size(), 5u);
  // Starts at 1 because the first missile has no predecessor to measure from. A 1/60 s frame is
  // shorter than the 0.02 s fixed step, so it holds at most one step, and the count reaches
  // exactly 5 in one particular frame. The missile follows two frames later.
  for (std::size_t i = 1; i < at.size(); ++i) {
    const int fifthStepFrame = at[i] - 2;
    EXPECT_EQ(fixedAfter[fifthStepFrame] - fixedAfter[at[i - 1]], 5) << "missile " << i;
    EXPECT_LT(fixedAfter[fifthStepFrame - 1] - fixedAfter[at[i - 1]], 5) << "missile " << i;
  }
}

TEST_F(ShipWeaponsTest, AnEmptyStockShowsTheNoMissileMessageAndNeverGoesBelowZero) {
  startShip();
  ui->Missile = 0;
  player->isFiringMisseles = true;
  stepFixed(30);
  EXPECT_EQ(countNamed("Missile(Clone)"), 0);
  EXPECT_EQ(ui->Missile, 0);
  EXPECT_TRUE(ui->NoMissileTextBool);
}

TEST_F(ShipWeaponsTest, NothingFiresWithTheTriggersReleased) {
  startShip();
  ui->Missile = 8;
  stepFixed(30);
  EXPECT_EQ(countNamed("Missile(Clone)"), 0);
  EXPECT_EQ(countNamed("Rocket(Clone)"), 0);
  EXPECT_EQ(ui->Missile, 8);
}

struct HeatCase {
  float startHeat;
  int shots;
};

TEST_F(ShipWeaponsTest, TheLaserFiresUntilTheHeatIsAtLeastPointNineAtTheCheck) {
  // Shots every five frames; each adds 0.25 and five frames cool 0.16 while below 0.9. The shot
  // that crosses 0.9 still leaves, and the next check finds the laser overheated.
  const HeatCase cases[] = {{0, 9}, {0.55f, 3}, {0.7f, 1}};
  for (const HeatCase& c : cases) {
    SCOPED_TRACE(c.startHeat);
    // A new world for each case, so rockets and sounds from the case before are not counted.
    testing::Fresh<ShipWeaponsTest> fresh;
    fresh.startShip();
    fresh.player->isCool = c.startHeat;
    fresh.player->isFiringRockets = true;
    int frames = 0;
    // The limit of 200 frames ends the loop if the overheat sound never comes.
    while (fresh.soundsPlayed("cooldown") == 0 && frames < 200) {
      fresh.stepFixed();
      ++frames;
    }
    EXPECT_EQ(fresh.countNamed("Rocket(Clone)"), c.shots);
    // Shots leave at frames 1, 6, 11 and so on, and the check that refuses comes five frames after
    // the last: nine shots give frame 46.
    EXPECT_EQ(frames, 5 * c.shots + 1);
    EXPECT_TRUE(fresh.ui->NoRocket);
  }
}

TEST_F(ShipWeaponsTest, HeatOfExactlyPointNineBlocksTheShotAndCoolsSlowly) {
  startShip();
  player->isCool = 0.9f;
  player->isFiringRockets = true;
  stepFixed();
  EXPECT_EQ(countNamed("Rocket(Clone)"), 0);
  EXPECT_EQ(soundsPlayed("cooldown"), 1);
  // The refused shot adds no heat, and the frame still cools once at the slow rate; a shot would
  // have raised the heat to about 1.15.
  EXPECT_FLOAT_EQ(player->isCool, 0.9f - 0.0028f);
}

struct CoolingCase {
  float heat;
  float after;
};

TEST_F(ShipWeaponsTest, CoolingPerFrameDependsOnTheHeatBand) {
  // Cooling slows as the heat rises: 0.032 below 0.9, 0.0028 from 0.9 and 0.00175 from 0.95. A
  // step may end below zero, as 0.01 goes to -0.022, and heat at or below zero is left alone.
  const CoolingCase cases[] = {
      {0.5f, 0.5f - 0.032f},
      {0.01f, 0.01f - 0.032f},
      {0.9f, 0.9f - 0.0028f},
      {0.94f, 0.94f - 0.0028f},
      {0.95f, 0.95f - 0.00175f},
      {1.15f, 1.15f - 0.00175f},
      {0, 0},
      {-0.02f, -0.02f},
  };
  startShip();
  for (const CoolingCase& c : cases) {
    player->isCool = c.heat;
    player->CoolDownTimer();
    EXPECT_FLOAT_EQ(player->isCool, c.after) << "from " << c.heat;
    EXPECT_FLOAT_EQ(player->CoolDown->fillAmount, c.heat) << "the bar shows the heat before";
  }
}

TEST_F(ShipWeaponsTest, AnOverheatedLaserAt115TakesAbout133FramesToBeUsableAgain) {
  startShip();
  player->isCool = 1.15f;
  int frames = 0;
  while (player->isCool >= 0.9f) {
    player->CoolDownTimer();
    ++frames;
  }
  // From 1.15 to 0.95 takes 0.2 / 0.00175, about 115 calls, and on to 0.9 takes 0.05 / 0.0028,
  // about 18. The margin of 2 allows for float rounding.
  EXPECT_NEAR(frames, 115 + 18, 2);
}

TEST_F(ShipWeaponsTest, TheKeysSetTheTriggersAtTheLateStep) {
  startShip();
  world.input().press(vx::Key::LeftControl);
  world.input().press(vx::Key::LeftAlt);
  step();
  EXPECT_TRUE(player->isFiringMisseles);
  EXPECT_TRUE(player->isFiringRockets);
  step(3);
  EXPECT_TRUE(player->isFiringMisseles) << "held keys keep the triggers";
  world.input().release(vx::Key::LeftControl);
  step();
  EXPECT_FALSE(player->isFiringMisseles);
  EXPECT_TRUE(player->isFiringRockets);
}

TEST_F(ShipWeaponsTest, TheButtonsSetTheTriggers) {
  startShip();
  player->FireMissele(true);
  player->isFiring(true);
  // Read before any frame runs, so the late step's handling of the keys plays no part here.
  EXPECT_TRUE(player->isFiringMisseles);
  EXPECT_TRUE(player->isFiringRockets);
  player->FireMissele(false);
  player->isFiring(false);
  EXPECT_FALSE(player->isFiringMisseles);
  EXPECT_FALSE(player->isFiringRockets);
}

TEST_F(ShipWeaponsTest, ABombWithNoBombsDoesNothingAtAll) {
  startShip();
  vx::Object& enemy = tagged("Enemy(Clone)", "Enemy");
  player->DestroyAllEnemies();
  step(5);
  EXPECT_FALSE(enemy.destroyRequested());
  EXPECT_EQ(countNamed("Blast(Clone)"), 0);
  EXPECT_EQ(banner(), "");
  // The refused bomb must not even write a zero, so the key stays absent from the store.
  EXPECT_FALSE(world.settings().hasKey("NoOfBombs"));
}

TEST_F(ShipWeaponsTest, ABombWithNothingPresentStillUsesTheBombWithItsBlastAndMessage) {
  write(world.settings(), keys::NoOfBombs, 2);
  startShip();
  player->DestroyAllEnemies();
  // The count, the store and the blast change within the call; only the banner needs a step. The
  // blast appears at the world's origin, not at the ship.
  EXPECT_EQ(player->NoOfBombs, 1);
  EXPECT_EQ(read(world.settings(), keys::NoOfBombs), 1);
  ASSERT_EQ(countNamed("Blast(Clone)"), 1);
  EXPECT_EQ(world.find("Blast(Clone)")->transform().position(), vx::Vec3(0, 0, 0));
  step();
  EXPECT_EQ(banner(), "KaboOoOoOomm");
}

TEST_F(ShipWeaponsTest, TheBombTakesOneOfEachKindPerFrameAndScoresEnemiesByTheirPlace) {
  write(world.settings(), keys::NoOfBombs, 1);
  startShip();
  std::vector<vx::Ref<vx::Object>> enemies, planets, droids, rockets;
  for (int i = 0; i < 3; ++i) enemies.emplace_back(&tagged("Enemy(Clone)", "Enemy"));
  for (int i = 0; i < 2; ++i) planets.emplace_back(&tagged("Planet(Clone)", "Planets"));
  for (int i = 0; i < 2; ++i) droids.emplace_back(&tagged("Droid(Clone)", "Droids"));
  for (int i = 0; i < 2; ++i) rockets.emplace_back(&tagged("Rocket(Clone)", "RocketEnemy"));
  auto& counter = tagged("DroidCounter", "Untagged").add<FakeDroidFire>();
  player->DestroyAllEnemies();
  // Added after the call but before the first frame, to show that the targets are fixed at the
  // moment of the call.
  vx::Object& late = tagged("Enemy(Clone)", "Enemy");

  step();
  EXPECT_FALSE(enemies[0]);
  EXPECT_TRUE(enemies[1]);
  EXPECT_FALSE(droids[0]);
  EXPECT_TRUE(droids[1]);
  EXPECT_FALSE(rockets[0]);
  EXPECT_TRUE(rockets[1]);
  EXPECT_EQ(ui->DistanceOfShoot, 1000);
  // Enemies score 1000 minus their place: 1000, 999 and 998. Planets wait until the three enemies
  // are gone, then go one per frame, which takes the two steps that follow.
  step(2);
  EXPECT_FALSE(enemies[2]);
  EXPECT_TRUE(planets[0]);
  EXPECT_EQ(ui->DistanceOfShoot, 1000 + 999 + 998);
  step(2);
  EXPECT_FALSE(planets[0]);
  EXPECT_FALSE(planets[1]);
  EXPECT_EQ(ui->DistanceOfShoot, 2997) << "planets score nothing";
  EXPECT_EQ(counter.counted, 2);
  EXPECT_FALSE(late.destroyRequested()) << "what came after the bomb is spared";
}

TEST_F(ShipWeaponsTest, TheBombScoresAnEnemyRemovedMeanwhileButSkipsRemovedDroids) {
  write(world.settings(), keys::NoOfBombs, 1);
  startShip();
  vx::Object& first = tagged("Enemy(Clone)", "Enemy");
  tagged("Enemy(Clone)", "Enemy");
  vx::Object& droid = tagged("Droid(Clone)", "Droids");
  tagged("Droid(Clone)", "Droids");
  auto& counter = tagged("DroidCounter", "Untagged").add<FakeDroidFire>();
  player->DestroyAllEnemies();
  // Removed between the call and the bomb's first frame. The enemy keeps its place and its 1000
  // points, so the second still scores 999, while the removed droid is not counted.
  world.destroy(first);
  world.destroy(droid);
  step(3);
  EXPECT_EQ(ui->DistanceOfShoot, 1000 + 999);
  EXPECT_EQ(counter.counted, 1);
}

// The droids carry their own controllers, as in the game: the last one left must still find a
// controller to count itself through on the frame it goes.
TEST_F(ShipWeaponsTest, TheBombCountsEveryDroidEvenWhenItCarriesTheLastController) {
  startShip();
  for (int droidCount : {1, 2, 3}) {
    // Each round needs a new bomb, since the one before was used up and the set-up does not run
    // again.
    player->NoOfBombs = 1;
    int tally = 0;
    for (int i = 0; i < droidCount; ++i) {
      tagged("Droid(Clone)", "Droids").add<FakeDroidFire>().tally = &tally;
    }
    player->DestroyAllEnemies();
    // One frame per droid and one spare. No droid may remain, or the next round would count it as
    // well.
    step(droidCount + 1);
    EXPECT_EQ(tally, droidCount) << droidCount << " droids";
    EXPECT_EQ(world.findWithTag("Droids"), nullptr);
  }
}

TEST_F(ShipWeaponsTest, ABombTakesTwentyFromTheBossOnce) {
  write(world.settings(), keys::NoOfBombs, 1);
  startShip();
  auto& boss = tagged("Boss(Clone)", "Boss").add<FakeDroidFire>();
  player->DestroyAllEnemies();
  // Ten frames show that the 20 points are taken once per bomb and not again in later frames.
  step(10);
  EXPECT_EQ(boss.Health, 80);
  EXPECT_FALSE(boss.object().destroyRequested());
}

}  // namespace
}  // namespace game
