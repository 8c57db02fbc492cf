/*
 * Tests DroidFire in both of its roles, the boss with muzzles and damage effects and the ordinary
 * droid ship. The fixture's helpers build one, run its first frame and hand it back; tests then
 * strike it or step the world and read its health, its shots and the score. Strikes mostly call
 * the collision hook directly, so damage shows at once, while shots and removals need frames.
 * Progress keys and the spawner's fields are set before a droid is sent, because its first frame
 * reads them.
 */
#include "world/droid_fire.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_controller.h"
#include "core/track_world.h"
#include "interface/progress_keys.h"
#include "platform/collider.h"
#include "platform/widgets.h"

namespace game {
namespace {

class DroidTest : public testing::TrackWorld {
 protected:
  DroidTest() {
    spawnerObject.setTag("GameController");
    // Keeps the spawner's own waves and environments away.
    ui.Missile = 0;
  }

  // A boss made the way a scene makes one: five muzzles, five hidden effects and a bar.
  vx::Object& bossTemplate() {
    vx::Object& boss = world.createTemplate("Boss");
    boss.setTag("Boss");
    auto& droid = boss.add<DroidFire>();
    droid.isBossDroid = true;
    // The two shot templates have different names, so that their clones can be counted separately.
    droid.Laser = world.createTemplate("BossLaser");
    droid.PechaKernayWaliGoli = world.createTemplate("Chaser");
    for (int i = 0; i < 5; ++i) {
      vx::Object& muzzle = world.create("Muzzle" + std::to_string(i), &boss);
      // Muzzles stand at x = 0, 10, 20, 30 and 40, which lets a test work out from a shot's x
      // which muzzle fired it.
      muzzle.transform().setLocalPosition({static_cast<float>(10 * i), 0, 0});
      droid.ts.emplace_back(muzzle);
      vx::Object& effect = world.create("Fire" + std::to_string(i), &boss);
      effect.setActive(false);
      droid.Fires.emplace_back(effect);
    }
    vx::Object& bar = world.create("Bar", &boss);
    droid.tasveer = bar.add<vx::Image>();
    return boss;
  }
  DroidFire& sendBoss(std::int32_t passedLevels = 0) {
    // Written before the boss exists, because its starting health is worked out from this number
    // in the step below.
    write(world.settings(), keys::Passed_Levels, passedLevels);
    vx::Object& boss = world.instantiate(bossTemplate(), {0, -275, 500}, vx::identityRotation());
    step();
    return *boss.get<DroidFire>();
  }
  DroidFire& sendDroid(vx::Vec3 at, float health = 8) {
    vx::Object& droid = world.create("DroidShip");
    droid.setTag("Droids");
    droid.transform().setPosition(at);
    auto& fire = droid.add<DroidFire>();
    // Set before the step, which scales it by the spawner's MaxPlayed: 10 with MaxPlayed at 2
    // becomes 20.
    fire.Health = health;
    // The height at which its shots appear, whatever the droid's own y is.
    fire.posy = -300;
    fire.Laser = droidLaser;
    step();
    return fire;
  }

  // Something of that tag strikes the droid.
  void strike(DroidFire& droid, const std::string& tag) {
    vx::Object& shot = world.create("Shot");
    shot.setTag(tag);
    // The hook is called directly, without physics, so the result can be read at once and no frame
    // passes between strikes.
    droid.onCollisionEnter(shot.add<vx::SphereCollider>());
  }
  void strikeTimes(DroidFire& droid, const std::string& tag, int times) {
    for (int i = 0; i < times; ++i) strike(droid, tag);
  }
  bool lit(const DroidFire& droid, std::size_t effect) const {
    return droid.Fires[effect]->activeSelf();
  }
  std::vector<bool> effects(const DroidFire& droid) const {
    std::vector<bool> on;
    for (std::size_t i = 0; i < 5; ++i) on.push_back(lit(droid, i));
    return on;
  }
  int count(const std::string& name) const {
    int n = 0;
    for (const vx::Object* object : world.objects()) {
      // An object marked for destruction stays in the list until the world removes it, so it is
      // left out here.
      n += object->name() == name && !object->destroyRequested() ? 1 : 0;
    }
    return n;
  }
  int bossShots() const { return count("BossLaser(Clone)") + count("Chaser(Clone)"); }

  vx::Object& spawnerObject = world.create("GameController");
  GameController& spawner = spawnerObject.add<GameController>();
  vx::Ref<vx::Object> droidLaser = world.createTemplate("DroidLaser");
};

TEST_F(DroidTest, TheBossIsTougherForEveryGalaxyAlreadyCleared) {
  const struct {
    std::int32_t passed;
    // Each cleared galaxy adds 50 to a base of 200, so 3 gives 350 and 11 gives 750. Values
    // outside 0 to 11, here 12 and -1, fall back to 200.
    float health;
  } cases[] = {{0, 200}, {1, 250}, {3, 350}, {11, 750}, {12, 200}, {-1, 200}};
  for (const auto& c : cases) {
    const DroidFire& boss = sendBoss(c.passed);
    EXPECT_EQ(boss.Health, c.health) << "passed " << c.passed;
    // Removes this boss before the next one is sent.
    world.destroy(boss.object());
  }
}

TEST_F(DroidTest, MissilesAndLaserShotsHurtTheBossAndEarnNineHundredPoints) {
  DroidFire& boss = sendBoss();
  strike(boss, "Missile");
  // A missile takes 10 and a laser shot, tagged Rocket, takes 5, yet both earn 900 points.
  EXPECT_EQ(boss.Health, 190);
  EXPECT_EQ(ui.DistanceOfShoot, 900);
  // The bar is health over full health: 190 / 200 = 0.95.
  EXPECT_FLOAT_EQ(boss.tasveer->fillAmount, 0.95f);
  strike(boss, "Rocket");
  EXPECT_EQ(boss.Health, 185);
  EXPECT_EQ(ui.DistanceOfShoot, 1800);
  // Neither an enemy rocket nor the ship itself costs the boss health or earns points.
  strike(boss, "RocketEnemy");
  strike(boss, "Player");
  EXPECT_EQ(boss.Health, 185);
  EXPECT_EQ(ui.DistanceOfShoot, 1800);
}

TEST_F(DroidTest, TheBossShowsItsDamageInStagesThatStayOn) {
  DroidFire& boss = sendBoss();
  // Each missile takes 10 from 200. Two thirds is about 133, so the seventh missile, leaving 130,
  // lights effect 3. Effect 4 comes on below 100, effect 2 is on by 60 and effect 1 by 40; none
  // goes out again.
  const struct {
    int missiles;  // in all, from full health
    std::vector<bool> on;
  } stages[] = {
      {6, {false, false, false, false, false}},  // 140: above two thirds
      {7, {false, false, false, true, false}},   // 130
      {10, {false, false, false, true, false}},  // 100: not yet below half
      {11, {false, false, false, true, true}},   // 90
      {14, {false, false, true, true, true}},    // 60
      {16, {false, true, true, true, true}},     // 40
      {19, {false, true, true, true, true}},     // 10: still flying
  };
  int fired = 0;
  for (const auto& stage : stages) {
    // The table holds running totals, so only the difference is fired.
    strikeTimes(boss, "Missile", stage.missiles - fired);
    fired = stage.missiles;
    EXPECT_EQ(effects(boss), stage.on) << fired << " missiles";
  }
  // A frame passes to show that a boss with 10 health left really stays in the world.
  step();
  ASSERT_TRUE(vx::Ref<vx::Object>(boss.object()));
  // The twentieth missile brings the health to 0, lighting effect 0 and destroying the boss.
  strike(boss, "Missile");
  EXPECT_TRUE(lit(boss, 0));
  EXPECT_TRUE(boss.object().destroyRequested());
}

TEST_F(DroidTest, ABigFirstHitGoesStraightToTheWorstStageItReaches) {
  DroidFire& boss = sendBoss();
  boss.Health = 45;  // as the bomb leaves it
  // 45 - 5 = 40, low enough for effect 1. Effects 3, 4 and 2 stay dark because a hit lights just
  // the stage it reaches, not the ones it skipped.
  strike(boss, "Rocket");
  EXPECT_EQ(effects(boss), (std::vector<bool>{false, true, false, false, false}));
}

TEST_F(DroidTest, LaserShotsAloneNeedThirtyNineHits) {
  DroidFire& boss = sendBoss();
  // 38 shots of 5 take 190 and leave 10, at which the boss still flies. The next leaves 5, and
  // that is already enough to bring it down.
  strikeTimes(boss, "Rocket", 38);
  EXPECT_EQ(boss.Health, 10);
  EXPECT_FALSE(boss.object().destroyRequested());
  strike(boss, "Rocket");
  EXPECT_TRUE(boss.object().destroyRequested());
}

TEST_F(DroidTest, ABombedBossKeepsItsBarAndFallsAtItsNextCollisionOfAnyKind) {
  DroidFire& boss = sendBoss();
  strikeTimes(boss, "Missile", 17);  // 30
  strike(boss, "Rocket");            // 25
  const float bar = boss.tasveer->fillAmount;
  boss.Health -= 20;  // the bomb touches the health alone
  // Health is now 5, low enough to fall, but frames alone neither redraw the bar nor end the boss;
  // both happen in the collision hook.
  step(30);
  EXPECT_EQ(boss.tasveer->fillAmount, bar);
  EXPECT_FALSE(boss.object().destroyRequested());
  // An untagged object does no damage, but its collision still makes the boss look at its health.
  strike(boss, "Untagged");
  EXPECT_TRUE(boss.object().destroyRequested());
  EXPECT_FLOAT_EQ(boss.tasveer->fillAmount, 5.0f / 200.0f);
}

TEST_F(DroidTest, TheBossGoesDownOnceEvenWhenTwoShotsLandInItsLastStep) {
  spawner.BossKiEnterence = world.createTemplate("BossKiEnterence");
  // Four galaxies cleared give 200 + 4 * 50 = 400 health.
  DroidFire& boss = sendBoss(4);
  ui.FirstObjective = 5;
  ui.score = 30;
  strikeTimes(boss, "Missile", 39);  // of 400 health, 10 left
  EXPECT_FALSE(ui.LevelCleared);
  const std::int32_t points = ui.DistanceOfShoot;
  // Two strikes with no frame between them: the first destroys the boss, and the second must find
  // it already beaten and add neither points nor another clearing.
  strike(boss, "Missile");
  strike(boss, "Missile");
  EXPECT_EQ(ui.DistanceOfShoot, points + 900);
  EXPECT_TRUE(ui.LevelCleared);
  // Clearing the level raises the stored number from 4 to 5.
  EXPECT_EQ(read(world.settings(), keys::Passed_Levels), 5);
  // The run's stars are banked by the clearing, once.
  EXPECT_EQ(read(world.settings(), keys::maxScore), 30);
  step(10);
  EXPECT_EQ(count("Boss(Clone)"), 0);
  // The spawner's finale, laid once.
  EXPECT_EQ(count("BossKiEnterence(Clone)"), 12);
}

TEST_F(DroidTest, EnemyRocketsInFlightVanishOnConsecutiveFramesAfterTheBoss) {
  DroidFire& boss = sendBoss();
  std::vector<vx::Ref<vx::Object>> rockets;
  for (int i = 0; i < 3; ++i) {
    vx::Object& rocket = world.create("EnemyRocket");
    rocket.setTag("RocketEnemy");
    rockets.emplace_back(rocket);
  }
  // One laser shot leaves 4, which is low enough to fall.
  boss.Health = 9;
  // The last laser shot lands in a frame's fixed step, as in play.
  boss.object().add<vx::SphereCollider>().radius = 60;
  vx::Object& shot = world.create("Rocket(Clone)");
  shot.setTag("Rocket");
  shot.add<vx::SphereCollider>().radius = 4;
  // Placed on the boss, so that the two spheres overlap in the very next fixed step.
  shot.transform().setPosition(boss.transform().position());
  step();
  // The first rocket goes in the same frame as the boss, then one more in each frame after it.
  EXPECT_FALSE(rockets[0]);
  EXPECT_TRUE(rockets[1]);
  // The boss is already gone here, yet the clearing of rockets has to carry on without it.
  EXPECT_EQ(count("Boss(Clone)"), 0);
  step();
  EXPECT_FALSE(rockets[1]);
  EXPECT_TRUE(rockets[2]);
  step();
  EXPECT_FALSE(rockets[2]);
}

TEST_F(DroidTest, TheBossFiresAtOnceAndThenEveryThreeQuartersOfASecondAndAFrame) {
  sendBoss();
  EXPECT_EQ(bossShots(), 1);
  // 0.75 s and one frame: 46 frames a shot.
  step(45);
  EXPECT_EQ(bossShots(), 1);
  step(1);
  EXPECT_EQ(bossShots(), 2);
  // Ten more waits of 46 frames add ten shots to the two already fired.
  step(46 * 10);
  EXPECT_EQ(bossShots(), 12);
}

TEST_F(DroidTest, TheBossShootsFromTheMuzzleItsDrawNames) {
  DroidFire& boss = sendBoss();
  // 300 waits give about 301 shots, enough for the shares of a random draw to show.
  step(46 * 300);
  std::vector<int> lasers(5, 0);
  std::vector<int> chasers(5, 0);
  for (const vx::Object* object : world.objects()) {
    const bool laser = object->name() == "BossLaser(Clone)";
    if (!laser && object->name() != "Chaser(Clone)") continue;
    // The boss stands at x = 0 and the shots are bare objects that never move, so x / 10 is the
    // muzzle: 30 means muzzle 3.
    const auto muzzle = static_cast<std::size_t>(object->transform().position().x / 10);
    ++(laser ? lasers : chasers)[muzzle];
    EXPECT_EQ(object->transform().rotation(), boss.transform().rotation());
  }
  // Three draws in seven are left for the lasers, about 129 shots over three muzzles, so more than
  // 20 from each is a loose bound.
  for (std::size_t m = 0; m < 3; ++m) EXPECT_GT(lasers[m], 20) << m;
  EXPECT_EQ(lasers[3] + lasers[4], 0);
  EXPECT_EQ(chasers[0] + chasers[1] + chasers[2], 0);
  // One draw in seven from muzzle 3, three in seven from muzzle 4.
  EXPECT_GT(chasers[4], 2 * chasers[3]);
}

TEST_F(DroidTest, WhileTheShipIsDeadTheBossHoldsFireButKeepsClearingBelts) {
  sendBoss();
  ship.dead = true;
  // A full interval passes before the shots are counted, so that a wait already running is over by
  // then.
  step(46);
  const int shots = bossShots();
  std::vector<vx::Ref<vx::Object>> belts;
  for (int i = 0; i < 3; ++i) {
    vx::Object& belt = world.create("AsteroidBelt(Clone)");
    belt.setTag("PlanetMids");
    belts.emplace_back(belt);
  }
  step();
  // Belts go one a frame, in the order they were made.
  EXPECT_FALSE(belts[0]);
  EXPECT_TRUE(belts[1]);
  step(2);
  EXPECT_FALSE(belts[2]);
  step(200);
  EXPECT_EQ(bossShots(), shots);
  ship.dead = false;
  // Once the ship is alive again a shot follows within two frames, not after another full wait.
  step(2);
  EXPECT_EQ(bossShots(), shots + 1);
}

TEST_F(DroidTest, ADroidFarDownTheTrackFiresEveryOneAndAHalfSecondsAndAFrame) {
  DroidFire& droid = sendDroid({40, -280, 400});
  // 1.5 s is 90 frames. The droid is moved before the last of them, to show that the shot leaves
  // from its place at that moment and not from where the wait began.
  step(89);
  EXPECT_EQ(count("DroidLaser(Clone)"), 0);
  droid.transform().setPosition({-25, -280, 380});
  step(1);
  ASSERT_EQ(count("DroidLaser(Clone)"), 1);
  const vx::Object* shot = world.find("DroidLaser(Clone)");
  // Where the droid is when the wait ends, at the droid's firing height.
  EXPECT_EQ(shot->transform().position(), (vx::Vec3{-25, -300, 380}));
  // Ninety frames of waiting and one more before the next shot.
  step(91);
  EXPECT_EQ(count("DroidLaser(Clone)"), 2);
}

TEST_F(DroidTest, ADroidThatComesNearerStillFiresTheShotItWasWaitingOn) {
  DroidFire& droid = sendDroid({0, -300, 400});
  // Moved to a distance at which droids do not fire, but with a wait already running. That one
  // shot still comes, and no further one in the 200 frames after it.
  droid.transform().setPosition({0, -300, 350});
  step(90);
  EXPECT_EQ(count("DroidLaser(Clone)"), 1);
  step(200);
  EXPECT_EQ(count("DroidLaser(Clone)"), 1);
}

TEST_F(DroidTest, ADroidAtThreeHundredAndFiftyDoesNotFire) {
  sendDroid({0, -300, 350});
  step(300);
  EXPECT_EQ(count("DroidLaser(Clone)"), 0);
}

TEST_F(DroidTest, ADroidKilledThreeHundredAheadEarnsSevenHundredAndCountsOnGalaxyEight) {
  write(world.settings(), keys::Level_Handler, 8);
  ui.FirstObjective = 8;
  ui.XCounter = 24;
  // With health below five, any collision brings it down, so an untagged strike scores the kill
  // alone. The kill is worth 1000 less the distance to the ship: 300 ahead gives 700.
  DroidFire& droid = sendDroid({0, -300, 335}, 4);
  strike(droid, "Untagged");
  EXPECT_EQ(ui.DistanceOfShoot, 700);
  // The counter goes from 24 to the target of 25, which moves the objective on from 8 to 9.
  EXPECT_EQ(ui.XCounter, 25);
  EXPECT_EQ(ui.FirstObjective, 9);
  EXPECT_TRUE(droid.object().destroyRequested());
}

// Each galaxy that asks for droid ships, with the objective and counter it keeps them on.
struct DroidShipGalaxy {
  std::int32_t galaxy;
  // Pointers to members let one loop read a different objective and counter of the same UIManager
  // for each galaxy.
  std::int32_t UIManager::*objective;
  std::int32_t UIManager::*counter;
  std::int32_t target;
};

TEST_F(DroidTest, DroidShipsMeetTheirGalaxysObjectiveAtItsTarget) {
  const DroidShipGalaxy galaxies[] = {
      {1, &UIManager::ThirdObjective, &UIManager::XCounter, 2},
      {5, &UIManager::ThirdObjective, &UIManager::zCounter, 20},
      {8, &UIManager::FirstObjective, &UIManager::XCounter, 25},
      {10, &UIManager::FirstObjective, &UIManager::XCounter, 25},
  };
  for (const DroidShipGalaxy& g : galaxies) {
    write(world.settings(), keys::Level_Handler, g.galaxy);
    // An objective equal to the galaxy's number is still open; meeting it makes it one higher.
    ui.FirstObjective = ui.SecondObjective = ui.ThirdObjective = g.galaxy;
    ui.XCounter = ui.yCounter = ui.zCounter = 0;
    // Stops one kill short of the target, to show that the objective is still open at that point.
    for (std::int32_t i = 1; i < g.target; ++i) {
      strike(sendDroid({0, -300, 900}, 4), "Missile");
    }
    EXPECT_EQ(ui.*g.counter, g.target - 1) << "galaxy " << g.galaxy;
    EXPECT_EQ(ui.*g.objective, g.galaxy) << "galaxy " << g.galaxy;
    strike(sendDroid({0, -300, 900}, 4), "Missile");
    EXPECT_EQ(ui.*g.objective, g.galaxy + 1) << "galaxy " << g.galaxy;
    EXPECT_EQ(ui.SecondObjective, g.galaxy) << "galaxy " << g.galaxy;
  }
}

TEST_F(DroidTest, TheBombCountsTheDroidShipsItDestroysThroughAnyDroid) {
  write(world.settings(), keys::Level_Handler, 1);
  ui.FirstObjective = ui.SecondObjective = ui.ThirdObjective = 1;
  DroidFire& droid = sendDroid({0, -300, 900});
  // Called directly, as for a ship the bomb destroys. It counts towards the galaxy's objective but
  // leaves the droid it is called on alone; galaxy 1 needs two.
  droid.DroidKChallangeKoSamajhneyWala();
  droid.DroidKChallangeKoSamajhneyWala();
  EXPECT_EQ(ui.XCounter, 2);
  EXPECT_EQ(ui.ThirdObjective, 2);
  EXPECT_FALSE(droid.object().destroyRequested());
}

TEST_F(DroidTest, DroidShipsCountForNothingInGalaxiesThatDoNotAskForThem) {
  // The galaxies from 0 to 11 that are not in the table of droid objectives above.
  for (const std::int32_t galaxy : {0, 2, 3, 4, 6, 7, 9, 11}) {
    write(world.settings(), keys::Level_Handler, galaxy);
    ui.FirstObjective = ui.SecondObjective = ui.ThirdObjective = galaxy;
    sendDroid({0, -300, 900}).DroidKChallangeKoSamajhneyWala();
    EXPECT_EQ(ui.XCounter + ui.yCounter + ui.zCounter, 0) << "galaxy " << galaxy;
  }
}

TEST_F(DroidTest, ADroidKilledByAHitScoresTheHitAndTheKill) {
  DroidFire& droid = sendDroid({0, -300, 535}, 8);
  // The hit earns 900 and leaves 3, below five, so the same strike also scores the kill: 500 ahead
  // is worth 1000 - 500.
  strike(droid, "Rocket");  // 3 left
  EXPECT_EQ(ui.DistanceOfShoot, 900 + 500);
  EXPECT_TRUE(droid.object().destroyRequested());
}

TEST_F(DroidTest, ADroidKilledWithNoShipOnTheTrackScoresAsAKillAtDistanceZero) {
  // Without its tag the ship cannot be found, so the distance counts as 0 and the kill earns the
  // full 1000.
  shipObject.setTag("Untagged");
  DroidFire& droid = sendDroid({0, -300, 600}, 4);
  strike(droid, "Untagged");
  EXPECT_EQ(ui.DistanceOfShoot, 1000);
  EXPECT_TRUE(droid.object().destroyRequested());
}

TEST_F(DroidTest, DroidsGrowTougherWithEachEnvironmentChangeUpToAHundred) {
  const struct {
    // The default health of 8 is multiplied by the number of changes: 12 gives 96, while 13 would
    // give 104 and is held at 100.
    std::int32_t changes;
    float health;
  } cases[] = {{1, 8}, {3, 24}, {12, 96}, {13, 100}, {40, 100}};
  for (const auto& c : cases) {
    spawner.MaxPlayed = c.changes;
    const DroidFire& droid = sendDroid({0, -300, 900});
    EXPECT_EQ(droid.Health, c.health) << c.changes << " changes";
    world.destroy(droid.object());
  }
}

TEST_F(DroidTest, ADroidSurvivesAHitThatLeavesItFiveAndFallsBelowFive) {
  spawner.MaxPlayed = 2;
  // 10 * 2 = 20. The missile leaves 10 and the laser shot leaves exactly 5, at which a droid
  // survives, although a boss would fall.
  DroidFire& droid = sendDroid({0, -300, 900}, 10);  // 20
  strikeTimes(droid, "Missile", 1);
  strikeTimes(droid, "Rocket", 1);
  EXPECT_EQ(droid.Health, 5);
  EXPECT_FALSE(droid.object().destroyRequested());
  // This collision takes no health, so the droid stays at 5 and flies on.
  strike(droid, "Untagged");
  EXPECT_FALSE(droid.object().destroyRequested());
  strike(droid, "Rocket");
  EXPECT_TRUE(droid.object().destroyRequested());
}

TEST_F(DroidTest, AMissileFlyingIntoTheBossHurtsItAndBurstsOnItsHull) {
  vx::Object& boss = world.instantiate(bossTemplate(), {0, -300, 500}, vx::identityRotation());
  // Here the world's own collision step delivers the hit. The missile starts 50 away and the radii
  // add up to 66, so the two overlap from the start.
  boss.add<vx::SphereCollider>().radius = 60;
  step();
  vx::Object& missile = world.create("Missile(Clone)");
  missile.setTag("Missile");
  auto& body = missile.add<vx::SphereCollider>();
  body.isTrigger = true;
  body.radius = 6;
  missile.transform().setPosition({0, -300, 450});
  const vx::Ref<vx::Object> flying = missile;
  step(3);
  // Just 10 lost after three frames: the missile is gone once it has struck, so the overlap does
  // not count again.
  EXPECT_EQ(boss.get<DroidFire>()->Health, 190);
  EXPECT_FALSE(flying);
}

}  // namespace
}  // namespace game
