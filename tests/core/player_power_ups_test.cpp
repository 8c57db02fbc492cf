/*
 * Checks what the ship does on touching a power-up: slowed time, a life, a bomb, free missiles, a
 * magnetic field or a shield. touch() hands a new object straight to the ship's contact handler,
 * so effects set there can be checked at once, while banners and removed pickups are checked after
 * a step. Durations are counted in frames of 1/60 s, with checks on both sides of the expected
 * end. Dark matter halves game time, so its own end takes 120 frames per second of duration
 * instead of 60.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ship_fixture.h"
#include "interface/progress_keys.h"

namespace game {
namespace {

using testing::ShipFixture;

// Stands in for the camera controller: remembers the length of the hyper-velocity turn.
class FakeCameraControl : public vx::Behaviour<FakeCameraControl> {
 public:
  // Stays at -1 until a turn is requested, which tells a missing call from one with a stored time.
  float endTime = -1;
  void CameraRotation(float Endtime) { endTime = Endtime; }
  static void describe(vx::TypeBuilder<FakeCameraControl>& t) {
    // The ship does not know this test type, so its call can arrive only through the names
    // registered here, spelled exactly like this.
    t.name("CamerControllingScript").op("CameraRotation", &FakeCameraControl::CameraRotation);
  }
};

using ShipPowerUpsTest = ShipFixture;

TEST_F(ShipPowerUpsTest, DarkMatterHalvesTimeForTenGameSecondsThatIsTwentyRealOnes) {
  startShip();
  vx::Ref<vx::Object> pickup = touch("DarkMatter", "PowerUps");
  EXPECT_EQ(world.time().timeScale, 0.5f);
  EXPECT_TRUE(player->isInSlowDown);
  ASSERT_TRUE(player->anim);
  EXPECT_TRUE(player->anim->getBool("Idle"));
  step();
  EXPECT_FALSE(pickup);
  EXPECT_EQ(banner(), "Dark Matter");
  step(1198);  // 19.98 s real
  EXPECT_EQ(world.time().timeScale, 0.5f);
  step(2);
  EXPECT_FALSE(player->isInSlowDown);
  EXPECT_EQ(world.time().timeScale, 1);
}

TEST_F(ShipPowerUpsTest, DarkMatterFallsBackOnTheShipsOwnDurationWhenTheStoreHasNone) {
  startShip();
  // Set after startShip(), because the set-up leaves 10 here when the store is empty. Four game
  // seconds at half speed are 8 real seconds, or 480 frames: 479 is still inside, 481 is past the
  // end.
  player->SlowDownTime = 4;
  touch("DarkMatter", "PowerUps");
  step(479);
  EXPECT_TRUE(player->isInSlowDown);
  step(2);
  EXPECT_FALSE(player->isInSlowDown);
}

TEST_F(ShipPowerUpsTest, PausingDuringDarkMatterStopsTimeAndUnpausingRestoresHalfSpeed) {
  startShip();
  touch("DarkMatter", "PowerUps");
  player->Paused = true;
  // The time scale follows the Paused flag only when a frame runs, so each change of the flag
  // needs a step before the check.
  step();
  EXPECT_EQ(world.time().timeScale, 0);
  player->Paused = false;
  step();
  EXPECT_EQ(world.time().timeScale, 0.5f);
}

TEST_F(ShipPowerUpsTest, TheFirstScheduledEndOfDarkMatterEndsIt) {
  startShip();
  touch("DarkMatter", "PowerUps");
  step(600);  // 5 s of game time
  // The second pickup does not extend the effect: its own end would fall at 15 s of game time, yet
  // the end set by the first still applies at 10 s.
  touch("DarkMatter", "PowerUps");
  step(598);
  EXPECT_TRUE(player->isInSlowDown);
  step(2);  // 10 s after the first pickup
  EXPECT_FALSE(player->isInSlowDown);
  EXPECT_EQ(world.time().timeScale, 1);
}

TEST_F(ShipPowerUpsTest, KryptoniteAddsALifeAndGoes) {
  startShip();
  vx::Ref<vx::Object> pickup = touch("Kyrptonite", "PowerUps");
  step();
  EXPECT_FALSE(pickup);
  EXPECT_EQ(ui->lives, 1);
  EXPECT_EQ(read(world.settings(), keys::Lives), 1);
  EXPECT_EQ(banner(), "Kryptonite");
  EXPECT_EQ(soundsPlayed("power_up"), 1);
}

TEST_F(ShipPowerUpsTest, AKaboomPickupStoresTheNewBombAtOnceSoItSurvivesADeath) {
  // Must be stored before startShip(), since the set-up reads the bomb count from the store.
  write(world.settings(), keys::NoOfBombs, 2);
  startShip();
  vx::Ref<vx::Object> pickup = touch("LaserBeam", "PowerUps");
  EXPECT_EQ(player->NoOfBombs, 3);
  EXPECT_EQ(read(world.settings(), keys::NoOfBombs), 3);
  touch("Droid", "Droids");
  step();
  EXPECT_FALSE(pickup);
  EXPECT_EQ(read(world.settings(), keys::NoOfBombs), 3);
  EXPECT_EQ(banner(), "KabOOoom");
}

TEST_F(ShipPowerUpsTest, HyperVelocityFiresAFreeMissileEverySixFixedStepsWhileTheAmmoIsTopped) {
  startShip();
  ui->Missile = 3;
  ui->MaxAmmoReady = true;
  player->startRoutine("hyperFire");
  EXPECT_EQ(countNamed("Missile(Clone)"), 1);
  // The first missile leaves as the routine starts, then 30 / 6 = 5 more follow. Seven in total
  // from a stock of 3 shows that the stock does not limit the stream.
  stepFixed(30);
  EXPECT_EQ(countNamed("Missile(Clone)"), 6);
  player->dead = true;  // the stream outlives the ship while the period lasts
  stepFixed(6);
  EXPECT_EQ(countNamed("Missile(Clone)"), 7);
  ui->MaxAmmoReady = false;
  stepFixed(30);
  EXPECT_EQ(countNamed("Missile(Clone)"), 7);
  EXPECT_EQ(soundsPlayed("missile"), 7);
}

TEST_F(ShipPowerUpsTest, AHyperVelocityPickupTurnsTheCameraForTheStoredTimeAndStartsTheStream) {
  write(world.settings(), keys::HyperVelocityTime, 26);
  vx::Object& camera = world.create("Main Camera");
  camera.setTag("MainCamera");
  auto& control = camera.add<FakeCameraControl>();
  startShip();
  vx::Ref<vx::Object> pickup = touch("HyperVelocityStar", "PowerUps");
  EXPECT_EQ(control.endTime, 26);
  EXPECT_TRUE(ui->MaxAmmoReady);
  EXPECT_EQ(countNamed("Missile(Clone)"), 1);
  step();
  EXPECT_FALSE(pickup);
  EXPECT_EQ(banner(), "Hyper Velocity");
}

TEST_F(ShipPowerUpsTest, TheMagnetStaysAndItsFirstScheduledEndSwitchesTheFieldOff) {
  startShip();
  player->MagnetTime = 6;  // the store has none, so the ship's own value holds
  vx::Ref<vx::Object> pickup = touch("MagneticStar", "PowerUps");
  EXPECT_TRUE(player->MagneticField);
  step();
  EXPECT_EQ(banner(), "Magnetic Field");
  // With the step above this makes 120 frames, or 2 s. The second touch would end the field at 8
  // s, but it is already off at 6 s, after 360 frames.
  step(119);
  touch(*pickup);
  step(240);  // 6 s after the first
  EXPECT_FALSE(player->MagneticField);
  EXPECT_TRUE(pickup);
}

TEST_F(ShipPowerUpsTest, TheShieldShowsForTheStoredTimeAndThePickupStays) {
  startShip();
  write(world.settings(), keys::ShieldTimer, 14);  // read again at the pickup
  vx::Ref<vx::Object> pickup = touch("Shield", "PowerUps");
  EXPECT_EQ(player->ShieldTimer, 14);
  EXPECT_TRUE(player->Shield->activeSelf());
  step();
  EXPECT_EQ(banner(), "Shield");
  // 14 s are 840 frames: 1 + 838 leaves the shield one frame short of its end, and two more carry
  // it past.
  step(838);
  EXPECT_TRUE(player->Shield->activeSelf());
  step(2);
  EXPECT_FALSE(player->Shield->activeSelf());
  EXPECT_TRUE(pickup);
}

TEST_F(ShipPowerUpsTest, TimedEndsStillRunAfterTheShipDies) {
  startShip();
  touch("Shield", "PowerUps");
  touch("MagneticStar", "PowerUps");
  touch("Droid", "Droids");
  step(121);  // the death screen stops time for the step it opens, then the late step restores it
  // Both effects last the default 10 s. The 721 frames make about 12 s, which leaves room for the
  // time lost when the death screen opens.
  step(600);
  EXPECT_FALSE(player->Shield->activeSelf());
  EXPECT_FALSE(player->MagneticField);
}

}  // namespace
}  // namespace game
