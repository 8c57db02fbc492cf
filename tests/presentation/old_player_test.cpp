/*
 * Flies the older ship through real frames and checks its steering, time scale, pickups, death and
 * revival. The fixture builds the scene but leaves the ship's set-up to the first frame, so a test
 * can place stored settings or wrong values before that frame and see what set-up makes of them.
 * After startShip, tests tilt the device or hand the ship a contact through touch, step frames,
 * and read the outcome from the ship, the interface manager, the sound history and the clock.
 * Waits are in game seconds, so the number of frames they take depends on the time scale in force.
 */
#include "presentation/old_player.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/player.h"
#include "interface/progress_keys.h"
#include "interface/ui_manager.h"
#include "platform/collider.h"
#include "platform/object.h"
#include "platform/sound.h"
#include "platform/world.h"

namespace game {
namespace {

// Stands in for the camera controller: remembers each hyper-velocity turn it was asked for.
class CameraTurns : public vx::Behaviour<CameraTurns> {
 public:
  std::vector<float> endTimes;
  void CameraRotation(float Endtime) { endTimes.push_back(Endtime); }
  // The class is local to this test, so the ship can reach it just through the names registered
  // here. They must match what the ship asks for, or endTimes stays empty.
  static void describe(vx::TypeBuilder<CameraTurns>& t) {
    t.name("CamerControllingScript").op("CameraRotation", &CameraTurns::CameraRotation);
  }
};

// The older ship with its scene parts, the interface manager (which counts stars only while the
// run's current ship lives, so a live one stands by) and the camera.
class OldPlayerTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  OldPlayerTest() {
    // The ship is never handed the manager or the camera. Its set-up finds both, which the first
    // test checks through controller and cCamera.
    manager.setTag("ManagerUI");
    ui = &manager.add<UIManager>();
    runShip.add<Player>().dead = false;
    runShip.get<Player>()->setEnabled(false);
    ui->myPlayer = runShip;
    camera.setTag("MainCamera");
    turns = &camera.add<CameraTurns>();

    ship.add<vx::AudioSource>();
    hull = &ship.add<vx::CapsuleCollider>();
    hull->isTrigger = true;
    old = &ship.add<OldPlayer>();
    old->vehicle = world.create("Vehicle", &ship);
    old->leftRight = {world.create("RightTrail", &ship), world.create("LeftTrail", &ship)};
    old->restartScreen = world.create("RestartScreen");
    old->useLife = world.create("UseLife");
    old->magnet = world.create("Magnet", &ship);
    old->AfterBurn = world.create("AfterBurn", &ship);
    old->Canvas1 = world.create("Canvas1");
    // Templates are there to be copied. The copies carry "(Clone)" after the name, which is what
    // the tests search for.
    old->Explosion = world.createTemplate("Explosion");
    old->missele = world.createTemplate("Missile");
    // Degrees of bank for a full tilt of 1, so a tilt of 0.5 banks the model by 15.
    old->angle = 30;
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.frame(kFrame);
  }
  // Set-up done, the loading screen closed and the ship steerable.
  void startShip() {
    // Set before the frame that runs set-up, so the ship can be steered from the next frame on.
    ui->canMove = true;
    step();
  }
  // The reading stays in place until the next call, so one tilt steers through all the frames that
  // follow.
  void tilt(float x) { world.input().acceleration = {x, 0, 0}; }

  // Makes an object and passes its collider straight to the ship's trigger handler, so no physics
  // is involved and the handler has finished when this returns. The object sits at x 3 and z 60,
  // which the star test relies on. A pickup that is used up goes in a later frame; tests that
  // watch for this keep a vx::Ref, which turns false once the object is gone.
  vx::Object& touch(const std::string& name, const std::string& tag = "Untagged") {
    vx::Object& other = world.create(name);
    other.setTag(tag);
    other.transform().setPosition({3, 0, 60});
    old->onTriggerEnter(other.add<vx::SphereCollider>());
    return other;
  }
  // Copies the whole history in playing order, so back() is the latest sound. At least one must
  // have played before back() is used.
  std::vector<vx::SoundEvent> sounds() {
    return {world.sound().history().begin(), world.sound().history().end()};
  }
  int countNamed(const std::string& name) const {
    int count = 0;
    for (vx::Object* object : world.objects()) {
      // An object that has been asked to go can still be in the list, so it is left out of the
      // count.
      if (object->name() == name && !object->destroyRequested()) ++count;
    }
    return count;
  }
  float timeScale() const { return world.time().timeScale; }

  // Members are initialised in the order of declaration, so the world has to stay ahead of the
  // objects created from it.
  vx::World world;
  vx::Object& manager = world.create("UIManager");
  vx::Object& runShip = world.create("Player");
  vx::Object& camera = world.create("Main Camera");
  vx::Object& ship = world.create("OldShip");
  UIManager* ui = nullptr;
  CameraTurns* turns = nullptr;
  vx::CapsuleCollider* hull = nullptr;
  OldPlayer* old = nullptr;
};

TEST_F(OldPlayerTest, SetUpStartsAliveAtTheOriginWithItsClipsPartsAndFifteenSecondPickups) {
  // Position, active flags and time scale are all set wrong on purpose, so the checks below pass
  // only if set-up itself puts them right.
  ship.transform().setPosition({9, 9, 9});
  old->leftRight[0]->setActive(true);
  old->vehicle->setActive(false);
  world.time().timeScale = 0.3f;
  step();
  EXPECT_FALSE(old->dead);
  EXPECT_EQ(ship.transform().position(), vx::Vec3(0, 0, 0));
  EXPECT_EQ(timeScale(), 1);
  EXPECT_EQ(old->currentNormalTime, 1);
  EXPECT_EQ(old->speed, 5);
  EXPECT_EQ(old->Hypindex, 0);
  for (float duration : {old->MagnetTime, old->SlowDownTime, old->HyperVelocityTime}) {
    EXPECT_EQ(duration, 15);
  }
  std::vector<std::string> clips;
  for (const vx::AudioClip& clip : old->list) clips.push_back(clip.name);
  EXPECT_EQ(clips, (std::vector<std::string>{"StarShot", "CloseCall", "Missile", "Krypton",
                                             "Magnet", "SlowTime", "Hyper"}));
  for (vx::Object* hidden :
       {old->Canvas1.get(), old->leftRight[0].get(), old->leftRight[1].get(),
        old->restartScreen.get(), old->useLife.get(), old->magnet.get(), old->AfterBurn.get()}) {
    EXPECT_FALSE(hidden->activeSelf()) << hidden->name();
  }
  EXPECT_TRUE(old->vehicle->activeSelf());
  EXPECT_EQ(old->controller.get(), &manager);
  EXPECT_EQ(old->cCamera.get(), &camera);
  EXPECT_EQ(old->Source.get(), ship.get<vx::AudioSource>());
  EXPECT_TRUE(world.application().screenNeverSleeps);
}

TEST_F(OldPlayerTest, SetUpReadsTheStoredSensitivityAndHyperVelocityLevel) {
  // Both values must be stored before the first frame, because set-up reads them there.
  write(world.settings(), keys::Sensitivity, 8.5f);
  write(world.settings(), keys::HypIndex, 3);
  step();
  EXPECT_EQ(old->speed, 8.5f);
  EXPECT_EQ(old->Hypindex, 3);
}

TEST_F(OldPlayerTest, TiltMovesTheShipByTiltTimesSpeedTimesFrameTimeTimesTenUpToTwenty) {
  startShip();
  tilt(0.6f);
  step();
  // The move runs along the ship's own x, which the bank of 0.6 x 30 degrees tips.
  const float across = 0.6f * 5 * kFrame * 10 * std::cos(glm::radians(18.0f));
  // The move along the ship's own x is 0.6 x 5 x 10 / 60 = 0.5, and the cosine of 18 degrees
  // leaves about 0.476 of it across the track.
  EXPECT_FLOAT_EQ(ship.transform().position().x, across);
  EXPECT_FLOAT_EQ(old->inputX, 0.6f);
  // At about 0.476 a frame, 200 frames would cover some 95 units, so the ship has long been
  // stopped at 20.
  step(200);
  EXPECT_EQ(ship.transform().position(), vx::Vec3(20, 0, 0));
  // With steering inverted the same tilt takes the ship one step back from the edge.
  old->checkInvert(true);
  step();
  EXPECT_FLOAT_EQ(ship.transform().position().x, 20 - across);
}

TEST_F(OldPlayerTest, WhileItMayNotMoveTheShipStaysPutButIsStillHeldOnTheTrack) {
  step();
  tilt(1);
  // Out of bounds in x and off the track in y and z, so the clamp has something to correct
  // although steering is not allowed yet.
  ship.transform().setPosition({50, 7, 9});
  step();
  EXPECT_EQ(old->inputX, 0);
  EXPECT_EQ(ship.transform().position(), vx::Vec3(20, 0, 0));
  // Moving is allowed now, so it is the pause alone that keeps the tilt from reaching inputX.
  ui->canMove = true;
  old->PauseGame(true);
  // An x of -4 lies within bounds and is kept, while y and z still go back to 0.
  ship.transform().setPosition({-4, 1, 1});
  step();
  EXPECT_EQ(old->inputX, 0);
  EXPECT_EQ(ship.transform().position(), vx::Vec3(-4, 0, 0));
}

TEST_F(OldPlayerTest, TheSideEffectsFollowATiltBeyondATenth) {
  struct Case {
    float tilt;
    bool right;
    bool left;
  };
  // The last row returns to a small tilt to show that an effect already on is switched off again.
  const Case cases[] = {
      {0.05f, false, false}, {-0.2f, false, true}, {0.2f, true, false}, {-0.05f, false, false}};
  startShip();
  for (const Case& c : cases) {
    tilt(c.tilt);
    step();
    EXPECT_EQ(old->leftRight[0]->activeSelf(), c.right) << c.tilt;
    EXPECT_EQ(old->leftRight[1]->activeSelf(), c.left) << c.tilt;
  }
}

TEST_F(OldPlayerTest, TheModelBanksWithTheTiltAndRestsAFrameAtFullBank) {
  startShip();
  tilt(0.5f);
  step();
  EXPECT_FLOAT_EQ(old->rotation, 15);
  EXPECT_NEAR(vx::toEulerDegrees(ship.transform().localRotation()).z, 15, 1e-3);
  tilt(-2);
  step();
  // A tilt of -2 would bank the model by -60 degrees, but the bank stops at -35.
  EXPECT_EQ(old->rotation, -35);
  step();
  EXPECT_EQ(old->rotation, 0);  // the model keeps its last bank meanwhile
  // Euler angles come back in the range 0 to 360, so -35 reads as 325.
  EXPECT_NEAR(vx::toEulerDegrees(ship.transform().localRotation()).z, 325, 1e-3);
  // The frame after the rest takes up the full bank again, as the tilt has not changed.
  step();
  EXPECT_EQ(old->rotation, -35);
}

TEST_F(OldPlayerTest, PauseStopsTimeAndResumingRestoresTheNormalScale) {
  startShip();
  old->PauseGame(true);
  step();
  EXPECT_TRUE(old->isStopped());
  old->PauseGame(false);
  step();
  EXPECT_EQ(timeScale(), 1);
  world.time().timeScale = 0.25f;  // another's write lasts only until the next frame
  step();
  EXPECT_EQ(timeScale(), 1);
}

TEST_F(OldPlayerTest, DarkMatterSlowsTimeToFourFifthsForFifteenGameSeconds) {
  startShip();
  vx::Ref<vx::Object> pickup = touch("DarkMatter(Clone)", "PowerUps");
  EXPECT_EQ(timeScale(), 0.8f);
  // This is the scale to go back to afterwards, so it must hold the normal 1 and not the slowed
  // 0.8.
  EXPECT_EQ(old->LastTimeScale, 1);
  EXPECT_EQ(sounds().back().clip, "SlowTime");
  EXPECT_EQ(sounds().back().volume, 0.9f);
  step();
  EXPECT_FALSE(pickup);
  EXPECT_EQ(timeScale(), 0.8f);
  step(1120);  // 15 game seconds at 0.8 are 1125 frames
  EXPECT_EQ(timeScale(), 0.8f);
  // So far 1121 frames have passed since the pickup, four short of the end; ten more go past it.
  step(10);
  EXPECT_EQ(timeScale(), 1);
  EXPECT_EQ(old->currentNormalTime, 1);
}

// Each pickup saving the then-current 0.8 as the scale to return to would leave the game slowed
// for good; the slow time lasts until fifteen seconds after the later pickup instead.
TEST_F(OldPlayerTest, TwoDarkMattersInARowSlowTimeUntilTheLaterOneEnds) {
  startShip();
  touch("DarkMatter(Clone)", "PowerUps");
  step(375);  // 5 game seconds
  touch("DarkMatter(Clone)", "PowerUps");
  EXPECT_EQ(old->LastTimeScale, 1);
  step(760);  // the first's 15 seconds are over
  EXPECT_EQ(timeScale(), 0.8f);
  // The second pickup came at frame 375 and lasts 1125 frames, so it ends at 1500. The count
  // stands at 1135 before this step and at 1505 after it.
  step(370);
  EXPECT_EQ(timeScale(), 1);
  EXPECT_EQ(old->currentNormalTime, 1);
}

TEST_F(OldPlayerTest, HyperVelocityDuringSlowTimeLeavesNormalTimeOnceBothHaveEnded) {
  startShip();
  touch("DarkMatter(Clone)", "PowerUps");
  step(75);  // a game second
  touch("HyperVelocityStar(Clone)", "PowerUps");
  EXPECT_EQ(timeScale(), 1);
  // At normal speed 1200 frames are 20 seconds, which outlasts both pickups, so a late end of the
  // slow time would show up here.
  step(1200);
  EXPECT_EQ(timeScale(), 1);
  EXPECT_EQ(old->currentNormalTime, 1);
}

TEST_F(OldPlayerTest, HyperVelocityTurnsTheCameraForNoTimeRunsAtNormalSpeedAndGoes) {
  startShip();
  vx::Ref<vx::Object> star = touch("HyperVelocityStar(Clone)", "PowerUps");
  // Exactly one turn was asked for, with an end time of 0.
  EXPECT_EQ(turns->endTimes, std::vector<float>{0});
  EXPECT_EQ(sounds().back().clip, "Hyper");
  EXPECT_EQ(timeScale(), 1);
  EXPECT_TRUE(ui->MaxAmmoReady);
  step();
  EXPECT_FALSE(star);
}

TEST_F(OldPlayerTest, AMagneticStarShowsTheMagnetForFifteenSecondsAndStaysInTheScene) {
  startShip();
  vx::Ref<vx::Object> star = touch("MagneticStar(Clone)", "PowerUps");
  EXPECT_TRUE(old->magnet->activeSelf());
  EXPECT_EQ(sounds().back().clip, "Magnet");
  // 890 frames are about 14.8 seconds, and the 20 added below make about 15.2, so the two checks
  // sit on either side of the fifteen-second end.
  step(890);
  EXPECT_TRUE(star);
  EXPECT_TRUE(old->magnet->activeSelf());
  step(20);
  EXPECT_FALSE(old->magnet->activeSelf());
  EXPECT_TRUE(star);
}

TEST_F(OldPlayerTest, AKryptoniteAddsALifeAndGoes) {
  startShip();
  const int lives = ui->lives;
  vx::Ref<vx::Object> gem = touch("Kyrptonite(Clone)", "PowerUps");
  EXPECT_EQ(ui->lives, lives + 1);
  EXPECT_EQ(read(world.settings(), keys::Lives), lives + 1);
  EXPECT_EQ(sounds().back().clip, "Krypton");
  step();
  EXPECT_FALSE(gem);
}

TEST_F(OldPlayerTest, AStarScoresOneShrinksAboveTheShipAndGoesAFifthOfASecondLater) {
  startShip();
  vx::Ref<vx::Object> star = touch("Star(Clone)", "Star");
  EXPECT_EQ(ui->score, 1);
  const vx::Vec3 at = star->transform().position();
  // The contact was made at x 3 and z 60. The star keeps that x to within 0.2, while its y and z
  // are set anew.
  EXPECT_NEAR(at.x, 3, 0.2f + 1e-6f);
  EXPECT_EQ(at.y, 2);
  EXPECT_EQ(at.z, 10);
  EXPECT_EQ(star->transform().localScale(), vx::Vec3(0.2f, 0.2f, 0.2f));
  EXPECT_EQ(sounds().back().clip, "StarShot");
  // Volume keeps the level last drawn, so it can be compared with what was played and then checked
  // against its range.
  EXPECT_EQ(sounds().back().volume, old->Volume);
  EXPECT_GE(old->Volume, 0.5f);
  EXPECT_LE(old->Volume, 0.7f);
  // A fifth of a second is 12 frames: the star is still there after 11 and gone after 13.
  step(11);
  EXPECT_TRUE(star);
  step(2);
  EXPECT_FALSE(star);
}

TEST_F(OldPlayerTest, ACloseCallScoresTwoAndShowsItsMessage) {
  startShip();
  touch("CloseCall", "CloseCall");
  EXPECT_EQ(ui->score, 2);
  EXPECT_TRUE(ui->CloseCallText);
  EXPECT_EQ(sounds().back().clip, "CloseCall");
  EXPECT_GE(old->Volume, 0.5f);
  EXPECT_LE(old->Volume, 0.7f);
}

TEST_F(OldPlayerTest, AnEnemyKillsTheShipAndHalfASecondLaterTimeStopsOnTheRestartScreen) {
  startShip();
  // Away from the origin, so the explosion's position can be seen to come from the ship.
  ship.transform().setPosition({6, 0, 0});
  vx::Ref<vx::Object> enemy = touch("Fighter(Clone)", "Enemy");
  EXPECT_TRUE(old->dead);
  EXPECT_TRUE(old->useLife->activeSelf());
  EXPECT_FALSE(old->vehicle->activeSelf());
  EXPECT_EQ(countNamed("Explosion(Clone)"), 1);
  EXPECT_EQ(world.find("Explosion(Clone)")->transform().position(), vx::Vec3(6, 0, 0));
  step();
  EXPECT_FALSE(enemy);
  // Together with the step above this makes 29 frames, one short of half a second; two more carry
  // it past the end.
  step(28);
  EXPECT_FALSE(old->restartScreen->activeSelf());
  step(2);
  EXPECT_TRUE(old->restartScreen->activeSelf());
  EXPECT_TRUE(old->isStopped());
  step(30);  // the freeze holds through later frames
  EXPECT_TRUE(old->isStopped());
  old->FreshStart();
  step();
  EXPECT_EQ(timeScale(), 1);
  EXPECT_FALSE(old->dead);
}

TEST_F(OldPlayerTest, ContactsAfterDeathDoNothing) {
  startShip();
  touch("Fighter(Clone)", "Enemy");
  vx::Ref<vx::Object> star = touch("Star(Clone)", "Star");
  vx::Ref<vx::Object> matter = touch("DarkMatter(Clone)", "PowerUps");
  touch("Kyrptonite(Clone)", "PowerUps");
  touch("Fighter(Clone)", "Enemy");
  EXPECT_EQ(ui->score, 0);
  EXPECT_EQ(old->currentNormalTime, 1);
  EXPECT_EQ(countNamed("Explosion(Clone)"), 1);
  step();
  EXPECT_TRUE(star);
  // A dark matter that is accepted is gone one frame after the contact, so finding it here shows
  // that the contact was ignored.
  EXPECT_TRUE(matter);
}

TEST_F(OldPlayerTest, TheReviveBlinkHidesTheHullForTwoSecondsAndBlinksTheModel) {
  startShip();
  // The routine runs up to its first wait at once, which is why the hull is already off before any
  // frame has passed.
  old->startRoutine(old->Reset_Resume(true));
  std::vector<bool> shown;
  for (int quarter = 0; quarter < 8; ++quarter) {
    EXPECT_FALSE(hull->enabled()) << quarter;
    EXPECT_TRUE(old->Resets);
    shown.push_back(old->vehicle->activeSelf());
    // Fifteen frames are a quarter of a second, so the eight passes cover the two seconds. The
    // model is sampled at the start of each quarter, before time moves on.
    step(15);
  }
  EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false, true, false, true, false}));
  EXPECT_TRUE(hull->enabled());
  EXPECT_TRUE(old->vehicle->activeSelf());
  EXPECT_FALSE(old->Resets);
  // With false the hull stays on and the routine ends without waiting, so the scheduler holds
  // nothing for the ship.
  old->startRoutine(old->Reset_Resume(false));
  EXPECT_TRUE(hull->enabled());
  EXPECT_EQ(world.scheduler().routineCount(*old), 0u);
}

TEST_F(OldPlayerTest, ATouchOnTheLeftHalfBurnsAtOnePointThreeUntilItEnds) {
  startShip();
  world.input().touches = {{1, vx::TouchPhase::Began, {100, 500}}};
  old->Powers();
  EXPECT_TRUE(old->AfterBurn->activeSelf());
  step();
  // The burn object shows as soon as Powers returns, while the clock is checked after the next
  // frame.
  EXPECT_FLOAT_EQ(timeScale(), 1.3f);
  world.input().touches = {{1, vx::TouchPhase::Ended, {100, 500}}};
  old->Powers();
  EXPECT_FALSE(old->AfterBurn->activeSelf());
  step();
  EXPECT_EQ(timeScale(), 1);
  // A touch at x 900 falls on the other half of the screen and changes neither the burn nor the
  // normal time scale.
  world.input().touches = {{2, vx::TouchPhase::Began, {900, 500}}};
  old->Powers();
  EXPECT_FALSE(old->AfterBurn->activeSelf());
  EXPECT_EQ(old->currentNormalTime, 1);
}

TEST_F(OldPlayerTest, AMissileLeavesTwoAheadOfTheShipWithItsSound) {
  startShip();
  // Off the origin, so the missile's x of -5 must come from the ship, with 2 added along z.
  ship.transform().setPosition({-5, 0, 0});
  old->FireMissele();
  ASSERT_EQ(countNamed("Missile(Clone)"), 1);
  EXPECT_EQ(world.find("Missile(Clone)")->transform().position(), vx::Vec3(-5, 0, 2));
  EXPECT_EQ(sounds().back().clip, "Missile");
  EXPECT_GE(old->Volume, 0.7f);
  EXPECT_LE(old->Volume, 1);
}

TEST_F(OldPlayerTest, AnUpgradeStoresTheNextHyperVelocityLevelAndTheSliderSetsTheSpeed) {
  // Stored before startShip, as set-up loads the level that the upgrade then raises from 2 to 3.
  write(world.settings(), keys::HypIndex, 2);
  startShip();
  old->UpgradeHyperVelocity();
  EXPECT_EQ(old->Hypindex, 3);
  EXPECT_EQ(read(world.settings(), keys::HypIndex), 3);
  old->SliderSpeed(2.5f);
  EXPECT_EQ(old->speed, 2.5f);
  // The slider changed the ship's speed to 2.5, while the stored sensitivity still reads 5.
  EXPECT_EQ(read(world.settings(), keys::Sensitivity), 5);
}

}  // namespace
}  // namespace game
