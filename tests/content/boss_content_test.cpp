/*
 * Checks the boss and the droid ships as the scene holds them, then plays runs in which the boss
 * is called in. The first two tests read the objects through the controller without starting a
 * run. The last two start a run, step one frame, call BossBejho and let time pass before they look
 * for the spawned boss by its tag.
 */
#include "content/boss_content.h"

#include <gtest/gtest.h>

#include <string>

#include "core/game_controller.h"
#include "platform/collider.h"
#include "support/game_fixture.h"
#include "world/droid_fire.h"

namespace game {
namespace {

class BossContentTest : public testing::GameFixture {
 protected:
  GameController& controller() { return *ui().gameController->get<GameController>(); }
  // Tallies by exact name, leaving out an object that is already marked for removal.
  int count(const std::string& name) const {
    int n = 0;
    for (const vx::Object* object : world.objects()) {
      n += object->name() == name && !object->destroyRequested() ? 1 : 0;
    }
    return n;
  }
  // Plays on with a ship that cannot be shot down, so the boss keeps moving.
  void playSeconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      // Refilled before every step, so damage cannot add up over the 60 steps of each second.
      player().health = 100;
      step();
    }
  }
};

TEST_F(BossContentTest, TheSpawnerHoldsAnArmedBossThatFiresAtTheShipsHeight) {
  const vx::Object* boss = controller().Boss.get();
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(boss->tag(), "Boss");
  const auto* droid = boss->get<DroidFire>();
  ASSERT_NE(droid, nullptr);
  EXPECT_TRUE(droid->isBossDroid);
  ASSERT_EQ(droid->ts.size(), 5u);
  // The boss arrives 25 above the track: its muzzles are at the ship's height.
  for (const vx::Ref<vx::Object>& muzzle : droid->ts) {
    ASSERT_TRUE(muzzle);
    EXPECT_EQ(muzzle->transform().localPosition().y, -25);
  }
  ASSERT_EQ(droid->Fires.size(), 5u);
  for (const vx::Ref<vx::Object>& effect : droid->Fires) {
    ASSERT_TRUE(effect);
    EXPECT_FALSE(effect->activeSelf());
  }
  EXPECT_TRUE(droid->tasveer);
  ASSERT_TRUE(droid->Laser);
  ASSERT_TRUE(droid->PechaKernayWaliGoli);
  // Both shots are enemy rockets: the ship is hurt by them and the boss's death clears them.
  EXPECT_EQ(droid->Laser->tag(), "RocketEnemy");
  EXPECT_EQ(droid->PechaKernayWaliGoli->tag(), "RocketEnemy");
  EXPECT_TRUE(controller().BossKiEnterence);
  EXPECT_TRUE(controller().Enviroment);
}

TEST_F(BossContentTest, DroidShipsFlyWithTheDroidEnvironmentsOnly) {
  for (const vx::Ref<vx::Object>& environment : controller().Enemies) {
    ASSERT_TRUE(environment);
    int ships = 0;
    for (const vx::Object* member : environment->children()) {
      const auto* droid = member->get<DroidFire>();
      if (!droid) continue;
      ++ships;
      EXPECT_EQ(member->tag(), "Droids");
      EXPECT_FALSE(droid->isBossDroid);
      EXPECT_TRUE(droid->Laser);
      EXPECT_EQ(droid->posy, -300);
    }
    // Works both ways: an environment tagged DroidContainer needs at least one ship, and one with
    // another tag must have none.
    EXPECT_EQ(ships > 0, environment->compareTag("DroidContainer")) << environment->name();
  }
}

TEST_F(BossContentTest, InARunTheBossComesDownTheTrackAndHoldsItsDistance) {
  startRun(world, Controls::Buttons);
  step();
  controller().BossBejho();
  playSeconds(3);
  ASSERT_EQ(count("Boss(Clone)"), 1);
  playSeconds(8);
  const vx::Object* boss = world.findWithTag("Boss");
  ASSERT_NE(boss, nullptr);
  const vx::Vec3 at = boss->transform().position();
  // Eleven seconds in, the boss holds its depth while x may still vary within 130 of the middle.
  // Its height of -275 and the muzzles' -25 together give the ship's -300.
  EXPECT_EQ(at.z, 450);
  EXPECT_LE(at.x, 130);
  EXPECT_GE(at.x, -130);
  EXPECT_EQ(at.y, -275);
}

TEST_F(BossContentTest, ShootingTheBossDownClearsTheGalaxyAndLaysTheFinale) {
  startRun(world, Controls::Buttons);
  step();
  controller().BossBejho();
  playSeconds(4);
  vx::Object* boss = world.findWithTag("Boss");
  ASSERT_NE(boss, nullptr);
  // Kept as a Ref because it tests false once the boss is gone, which a raw pointer could not
  // show.
  const vx::Ref<vx::Object> fighting = *boss;
  boss->get<DroidFire>()->Health = 10;
  // Counted before the shot, so the check below is on the 12 markers added and not on how many the
  // run had laid.
  const int markers = count("BossKiEnterence(Clone)");

  vx::Object& shot = world.create("Rocket(Clone)");
  shot.setTag("Rocket");
  shot.add<vx::SphereCollider>().radius = 4;
  // Put right on the boss, so the two meet without the shot having to fly.
  shot.transform().setPosition(boss->transform().position());
  step(3);
  EXPECT_FALSE(fighting);
  EXPECT_TRUE(ui().LevelCleared);
  EXPECT_EQ(count("BossKiEnterence(Clone)"), markers + 12);
}

}  // namespace
}  // namespace game
