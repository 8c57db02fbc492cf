/*
 * Feeds tagged objects to the ship's contact handler and checks the health, death, cause, sounds
 * and scheduled calls that follow, then the revive. A test calls startShip for the set-up frame,
 * hands over contacts with touch, which needs no physics, and steps frames where an effect comes
 * later. The table tests build a fresh world for each row, so no damage carries over. The revive
 * routine runs on the interface manager while the weapon routines run on the ship, so the two are
 * counted under different owners.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ship_fixture.h"
#include "interface/progress_keys.h"
#include "platform/type_info.h"
#include "world/star_movements.h"

namespace game {
namespace {

using testing::ShipFixture;

class ShipContactsTest : public ShipFixture {
 public:
  // What the interface manager's revive does before it runs the respawn on itself.
  void revive() {
    player->dead = false;
    player->restartScreen->setActive(false);
    player->GetFireOff();
    // The manager owns this routine, so it is counted under ui, and a stop asked of the ship does
    // not end it.
    ui->startRoutine(player->Reset_Resume(true), "Reset_Resume");
  }
};

// The tags are touched in order on one ship, and healthAfter is the value once all of them have
// landed. It may be negative, since damage is not clamped at zero.
struct HitCase {
  const char* what;
  std::vector<const char*> tags;
  float startHealth;
  float healthAfter;
  bool dies;
};

// An enemy costs 20, a planet or a droid 50, a rocket 10. The limit is exact: a rocket at 14
// leaves 4 and kills, at 15 it leaves 5 and does not. A droid kills whatever is left, here 50.
TEST_F(ShipContactsTest, HitsTakeTheirDamageAndKillOnlyBelowFive) {
  const HitCase cases[] = {
      {"five enemy hits", {"Enemy", "Enemy", "Enemy", "Enemy", "Enemy"}, 100, 0, true},
      {"four enemy hits", {"Enemy", "Enemy", "Enemy", "Enemy"}, 100, 20, false},
      {"two planets", {"Planets", "Planets"}, 100, 0, true},
      {"a planet then three enemies", {"Planets", "Enemy", "Enemy", "Enemy"}, 100, -10, true},
      {"a rocket at 14", {"RocketEnemy"}, 14, 4, true},
      {"a rocket at 15", {"RocketEnemy"}, 15, 5, false},
      {"a droid at full health", {"Droids"}, 100, 50, true},
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each call in the loop must go through fresh; an unqualified touch would reach the outer
    // fixture's ship, which was never started.
    testing::Fresh<ShipContactsTest> fresh;
    fresh.startShip();
    fresh.player->health = c.startHealth;
    for (std::size_t i = 0; i < c.tags.size(); ++i) {
      // Only the last hit may kill. A planet and three enemies give 50, 30, 10 and then -10, so
      // the ship must still be alive before the third enemy.
      EXPECT_FALSE(fresh.player->dead) << "dead before hit " << i;
      fresh.touch("Thing", c.tags[i]);
    }
    EXPECT_EQ(fresh.player->health, c.healthAfter);
    EXPECT_EQ(fresh.player->dead, c.dies);
  }
}

struct CauseCase {
  const char* what;
  std::vector<const char*> tags;
  float startHealth;
  bool bossPresent;
  DeathCause cause;
};

// The hit that takes health below five names the cause: 100 - 20 - 50 leaves 30, and the second
// planet ends it. A droid stays the cause even where its damage alone would do, as 40 - 50 is -10.
// A later planet changes nothing, because a dead ship ignores contacts.
TEST_F(ShipContactsTest, TheHitThatKillsIsKeptAsTheCauseAndHitsThatDoNotKillKeepNone) {
  const CauseCase cases[] = {
      {"a droid at full health", {"Droids"}, 100, false, DeathCause::Droid},
      {"a droid that also empties the hull", {"Droids"}, 40, false, DeathCause::Droid},
      {"a planet after an enemy", {"Enemy", "Planets", "Planets"}, 100, false, DeathCause::Planet},
      {"an enemy rocket", {"RocketEnemy"}, 14, false, DeathCause::Rocket},
      {"a shot while the boss is there", {"RocketEnemy"}, 14, true, DeathCause::BossFire},
      {"the fifth enemy",
       {"Enemy", "Enemy", "Enemy", "Enemy", "Enemy"},
       100,
       false,
       DeathCause::EmptyHull},
      {"a planet after a droid killed", {"Droids", "Planets"}, 100, false, DeathCause::Droid},
      {"four enemies", {"Enemy", "Enemy", "Enemy", "Enemy"}, 100, false, DeathCause::None},
      {"a rocket at 15", {"RocketEnemy"}, 15, true, DeathCause::None},
  };
  for (const CauseCase& c : cases) {
    SCOPED_TRACE(c.what);
    testing::Fresh<ShipContactsTest> fresh;
    if (c.bossPresent) fresh.world.create("Boss").setTag("Boss");
    fresh.startShip();
    fresh.player->health = c.startHealth;
    for (const char* tag : c.tags) fresh.touch("Thing", tag);
    EXPECT_EQ(fresh.player->deathCause, c.cause);
  }
}

// Each wait is 2.5 s: the first outlasts the two seconds before the death screen, the second the
// 2.25 s of the revive. Health is then set to 12, so the rocket leaves 2 and kills.
TEST_F(ShipContactsTest, ANewDeathAfterAReviveTellsItsOwnCause) {
  startShip();
  touch("Droid", "Droids");
  ASSERT_EQ(player->deathCause, DeathCause::Droid);
  step(150);
  revive();
  step(150);
  player->health = 12;
  touch("Rocket", "RocketEnemy");
  EXPECT_TRUE(player->dead);
  EXPECT_EQ(player->deathCause, DeathCause::Rocket);
}

TEST_F(ShipContactsTest, TheDispatchGoesByExactNameOrTagAndTheFirstRowWins) {
  startShip();
  // A pickup name beats the tag; a "(Clone)" name is no pickup; a health pickup tagged as an
  // enemy is an enemy hit, as the enemy row comes first.
  touch("Shield", "Enemy");
  EXPECT_EQ(player->health, 100);
  EXPECT_TRUE(player->Shield->activeSelf());
  touch("Health(Clone)");
  touch("Health", "Enemy");
  // The 20 lost come from the object named Health and tagged Enemy; had its name won, health would
  // be back at 100.
  EXPECT_EQ(player->health, 80);
  touch("Something", "Untagged");
  touch("Missile(Clone)", "Missile");
  EXPECT_EQ(player->health, 80);
  EXPECT_FALSE(player->dead);
}

TEST_F(ShipContactsTest, ContactsAreIgnoredWhileDead) {
  startShip();
  // Only the flag is set and health stays at 100, so it is the flag that makes the handler ignore
  // contacts.
  player->dead = true;
  vx::Object& enemy = touch("Enemy(Clone)", "Enemy");
  touch("Health");
  touch("Kyrptonite");
  EXPECT_EQ(player->health, 100);
  EXPECT_FALSE(enemy.destroyRequested());
  EXPECT_EQ(countNamed("Kyrptonite"), 1);
}

TEST_F(ShipContactsTest, AnEnemyThatHitsBurstsAtTheShipAndStaysForOneAndAHalfSeconds) {
  startShip();
  // A Ref turns false once its object is gone, so it can still be asked after the steps that
  // destroy it.
  vx::Ref<vx::Object> enemy = thing("Enemy(Clone)", "Enemy");
  touch(*enemy);
  EXPECT_EQ(countNamed("Blast(Clone)"), 1);
  step(89);  // 1.4833 s
  EXPECT_TRUE(enemy);
  // This makes 91 frames, or 1.517 s, so the two checks lie on either side of 1.5 s.
  step(2);
  EXPECT_FALSE(enemy);
}

TEST_F(ShipContactsTest, PlanetsAndRocketsGoAtOnceAndOnlyPlanetsAndDroidsBurst) {
  startShip();
  vx::Ref<vx::Object> planet = touch("Planet", "Planets");
  EXPECT_EQ(countNamed("Blast(Clone)"), 1);
  vx::Ref<vx::Object> rocket = touch("Rocket(Clone)", "RocketEnemy");
  // No frame has run, so the planet's blast is still there and the rocket has added none. The ship
  // lives through both: 100 - 50 - 10 is 40.
  EXPECT_EQ(countNamed("Blast(Clone)"), 1);
  step();
  EXPECT_FALSE(planet);
  EXPECT_FALSE(rocket);
}

// At 30 health the droid kills in two ways at once, by its own rule and by leaving -20. The death
// must still run once: one sound, one scheduled call, and 100 + 7 = 107 banked, not 114.
TEST_F(ShipContactsTest, ADroidKillsOnceAndBanksTheRunsStarsOnce) {
  startShip();
  ui->score = 7;
  write(world.settings(), keys::maxScore, 100);
  player->health = 30;  // the droid's damage alone kills
  // Counted after the set-up frame, so calls scheduled there do not blur the difference.
  const std::size_t callsBefore = world.scheduler().pendingCalls();
  touch("Droid(Clone)", "Droids");
  EXPECT_TRUE(player->dead);
  EXPECT_EQ(player->health, -20);
  EXPECT_EQ(countNamed("EndGameSound(Clone)"), 1);
  EXPECT_EQ(read(world.settings(), keys::maxScore), 107);
  EXPECT_EQ(world.scheduler().pendingCalls(), callsBefore + 1) << "the death screen's call";
}

TEST_F(ShipContactsTest, AStarIsCollectedForOneStarWithItsSound) {
  startShip();
  vx::Ref<vx::Object> star = touch("Star(Clone)", "Star");
  step();
  EXPECT_FALSE(star);
  EXPECT_EQ(ui->score, 1);
  EXPECT_EQ(soundsPlayed("star"), 1);
}

TEST_F(ShipContactsTest, ACollectedStarIsToldToStopSoItsLastFrameSitsOnTheShip) {
  startShip();
  vx::Object& star = thing("Star(Clone)", "Star");
  auto& movement = star.add<StarMovements>();
  touch(star);
  // No frame runs after the touch, so the star and its component still exist to be asked.
  EXPECT_TRUE(movement.Stop);
  EXPECT_TRUE(star.destroyRequested());
}

TEST_F(ShipContactsTest, ACloseCallAddsTwoStarsAndTheObjectStays) {
  startShip();
  vx::Ref<vx::Object> pass = touch("Near", "CloseCall");
  step();
  EXPECT_TRUE(pass);
  EXPECT_EQ(ui->score, 2);
  EXPECT_EQ(soundsPlayed("close_call"), 1);
}

TEST_F(ShipContactsTest, TheHealthPickupRestoresAHundredFromAnyValueAndStays) {
  for (float before : {-40.0f, 5.0f, 99.0f, 100.0f}) {
    SCOPED_TRACE(before);
    testing::Fresh<ShipContactsTest> fresh;
    fresh.startShip();
    // Health is written directly, so even at -40 the ship is not flagged dead and the pickup still
    // works.
    fresh.player->health = before;
    vx::Ref<vx::Object> pickup = fresh.touch("Health");
    fresh.step();
    EXPECT_EQ(fresh.player->health, 100);
    EXPECT_TRUE(pickup);
    EXPECT_EQ(fresh.banner(), "Health");
    EXPECT_EQ(fresh.soundsPlayed("power_up"), 1);
  }
}

TEST_F(ShipContactsTest, TheHealthBarFollowsHealthAtTheLateStep) {
  startShip();
  touch("Thing", "RocketEnemy");
  // The bar changes in the frame's late step, not at the hit: 100 - 10 shows as 0.9.
  step();
  EXPECT_FLOAT_EQ(player->Health->fillAmount, 0.9f);
}

// At half speed two game seconds take four real ones, or 240 frames, so the screen must be closed
// after 239 and open after one more.
TEST_F(ShipContactsTest, DeathBurnsTheShipAndOpensTheDeathScreenTwoScaledSecondsLater) {
  startShip();
  world.time().timeScale = 0.5f;
  player->currentNormalTime = 0.5f;  // as under dark matter
  player->health = 10;
  touch("Thing", "Planets");
  EXPECT_TRUE(player->GetFire->activeSelf());
  EXPECT_FALSE(player->aim->activeSelf());
  step(239);  // 3.983 s real, under 2 s of game time
  EXPECT_FALSE(player->restartScreen->activeSelf());
  step();
  EXPECT_TRUE(player->restartScreen->activeSelf());
  EXPECT_TRUE(player->useLife->activeSelf());
  EXPECT_FALSE(player->GetFire->activeSelf());
  EXPECT_FALSE(player->vehicle->activeSelf());
  EXPECT_EQ(cameraAnimator->lastTrigger(), "Dead");
}

TEST_F(ShipContactsTest, TheDeathScreenStopsTimeUntilTheLateStepRestoresIt) {
  startShip();
  player->StopTimeOnDead();
  EXPECT_EQ(world.time().timeScale, 0);
  step();
  EXPECT_EQ(world.time().timeScale, 1);
}

TEST_F(ShipContactsTest, TheWeaponRoutinesEndAtTheirFirstPassAfterDeath) {
  startShip();
  // The two weapon routines belong to the ship.
  EXPECT_EQ(world.scheduler().routineCount(*player), 2u);
  touch("Droid", "Droids");
  stepFixed(3);
  EXPECT_EQ(world.scheduler().routineCount(*player), 0u);
}

TEST_F(ShipContactsTest, ARevivesHullIsOffForTwoSecondsWhileTheShipBlinksFourTimes) {
  startShip();
  player->health = 0;
  player->dead = true;
  // Without these frames the revive would clear the flag before the old loops saw it, and they
  // would run on beside the new pair, breaking the count of two below.
  step(2);  // the weapon loops see the death and end
  revive();
  // No frame has run since the revive, so the routine must do its first part as soon as it is
  // started.
  EXPECT_EQ(player->health, 100);
  EXPECT_TRUE(player->aim->activeSelf());
  EXPECT_EQ(cameraAnimator->lastTrigger(), "Idle");
  EXPECT_FALSE(hull->enabled());
  EXPECT_EQ(world.scheduler().routineCount(*player), 2u);

  // A quarter second is 15 frames: the hull comes back at 2 s, the routine ends at 2.25 s.
  std::string blinks = player->vehicle->activeSelf() ? "1" : "0";
  for (int frame = 1; frame <= 135; ++frame) {
    step();
    const char shown = player->vehicle->activeSelf() ? '1' : '0';
    // Only changes are added, so each digit is one stretch of the ship being shown or hidden, and
    // the four zeros are the four blinks.
    if (shown != blinks.back()) blinks += shown;
    EXPECT_EQ(hull->enabled(), frame >= 120) << "frame " << frame;
    EXPECT_EQ(player->Resets, frame < 120) << "frame " << frame;
    EXPECT_EQ(world.scheduler().routineCount(*ui), frame < 135 ? 1u : 0u) << "frame " << frame;
  }
  EXPECT_EQ(blinks, "101010101");
}

// The droid leaves 60 - 50 = 10, the lowest health that is kept; 130 frames then pass the two
// seconds to the death screen. The reticle and the camera's Idle trigger come back only when
// health is refilled.
TEST_F(ShipContactsTest, ARevivedShipWithTenHealthOrMoreKeepsItAndItsReticleStaysHidden) {
  startShip();
  player->health = 60;
  touch("Droid", "Droids");
  step(130);
  revive();
  EXPECT_EQ(player->health, 10);
  EXPECT_FALSE(player->aim->activeSelf());
  EXPECT_EQ(cameraAnimator->lastTrigger(), "Dead");
}

TEST_F(ShipContactsTest, NothingCanHitTheShipThroughItsSwitchedOffHull) {
  startShip();
  player->dead = true;
  step(2);
  revive();
  vx::Object& enemy = world.create("Enemy(Clone)");
  enemy.setTag("Enemy");
  enemy.transform().setPosition(ship.transform().position());
  enemy.add<vx::SphereCollider>().radius = 5;
  // This contact has to come from the colliders, not from touch. Ten fixed steps are 0.2 s, well
  // inside the two seconds the hull is off.
  stepFixed(10);
  EXPECT_EQ(player->health, 100);
  EXPECT_FALSE(enemy.destroyRequested());
}

TEST_F(ShipContactsTest, StoppingTheReviveFromTheShipLeavesItRunning) {
  startShip();
  player->dead = true;
  step(2);
  revive();
  player->StopReset_Couroutine();
  // One second in, the revive must still be running, as it would be untouched.
  step(60);
  EXPECT_EQ(world.scheduler().routineCount(*ui), 1u);
  EXPECT_TRUE(player->Resets);
}

TEST_F(ShipContactsTest, DiedDoesNothingForALiveShip) {
  startShip();
  const std::size_t callsBefore = world.scheduler().pendingCalls();
  // The dead flag is not set, so died must return before the sound, the fire and the scheduled
  // call.
  player->died(true);
  EXPECT_EQ(countNamed("EndGameSound(Clone)"), 0);
  EXPECT_FALSE(player->GetFire->activeSelf());
  EXPECT_EQ(world.scheduler().pendingCalls(), callsBefore);
}

}  // namespace
}  // namespace game
