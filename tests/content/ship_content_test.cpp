/*
 * Builds the game scene and checks what the ship collides with and fires: pickups, projectiles,
 * the shield bubble and the magnet's reach. Tests of names, tags and parts read the templates as
 * built, while tests of flight and contact start a run and step it. The fixture's ship, player and
 * interface live in one world, so a flag set on the player shows its effect a few steps later in
 * objects looked up there.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/pickups.h"
#include "core/missile_contact.h"
#include "core/star_enemy_power_ups_mover.h"
#include "platform/collider.h"
#include "platform/render_attributes.h"
#include "support/game_fixture.h"

namespace game {
namespace {

using testing::GameFixture;

class ShipContentTest : public GameFixture {
 public:
  void startButtons() {
    startRun(world, Controls::Buttons);
    step();
  }
};

TEST_F(ShipContentTest, EveryPickupKindHasItsBareNameItsTagItsMoverAndALookOfItsOwn) {
  const auto pickups = buildPickups(world);
  const std::set<std::string> expected{
      "DarkMatter",   "Kyrptonite", "LaserBeam", "HyperVelocityStar",
      "MagneticStar", "Shield",     "Health"};
  // Sets drop duplicates, so two pickups sharing one mesh would leave six looks against seven
  // expected names.
  std::set<std::string> names, looks;
  for (const vx::Ref<vx::Object>& pickup : pickups) {
    ASSERT_TRUE(pickup);
    names.insert(pickup->name());
    EXPECT_TRUE(pickup->compareTag("PowerUps")) << pickup->name();
    EXPECT_TRUE(pickup->get<StarEnemyPowerUpsMover>()) << pickup->name();
    // A fatal check, because the next line reads through the collider.
    ASSERT_TRUE(pickup->get<vx::Collider>()) << pickup->name();
    EXPECT_TRUE(pickup->get<vx::Collider>()->isTrigger);
    const auto* renderer = pickup->get<vx::MeshRenderer>();
    ASSERT_TRUE(renderer) << pickup->name();
    EXPECT_TRUE(renderer->material.hasColor("_EmisColor"));
    looks.insert(renderer->mesh);
  }
  EXPECT_EQ(names, expected);
  EXPECT_EQ(looks.size(), expected.size());
}

TEST_F(ShipContentTest, APickupCopyFlyingIntoTheShipIsTakenByItsBareName) {
  const auto pickups = buildPickups(world);
  startButtons();
  const vx::Object* shield = nullptr;
  for (const auto& pickup : pickups) {
    if (pickup->name() == "Shield") shield = pickup.get();
  }
  ASSERT_TRUE(shield);
  vx::Object& copy = world.instantiate(*shield, {0, -300, 60}, vx::identityRotation());
  // The copy keeps the bare name, unlike the "(Clone)" names of the shots below; the pickup is
  // recognised by it.
  EXPECT_EQ(copy.name(), "Shield");
  step(30);
  EXPECT_TRUE(player().Shield->activeSelf());
}

TEST_F(ShipContentTest, TheShipsProjectilesCarryTheTagsAndPartsTheyHitWith) {
  const Player& ship = player();
  ASSERT_TRUE(ship.missele);
  EXPECT_EQ(ship.missele->name(), "Missile");
  EXPECT_TRUE(ship.missele->compareTag("Missile"));
  EXPECT_TRUE(ship.missele->get<MissileContact>());
  EXPECT_TRUE(ship.missele->get<StarEnemyPowerUpsMover>());
  EXPECT_TRUE(ship.missele->get<vx::Collider>()->isTrigger);
  ASSERT_TRUE(ship.Rocket);
  EXPECT_EQ(ship.Rocket->name(), "Rocket");
  EXPECT_TRUE(ship.Rocket->compareTag("Rocket"));
  EXPECT_FALSE(ship.Rocket->get<vx::Collider>()->isTrigger);
  EXPECT_TRUE(ship.Blast && ship.EndGameSound && ship.restartScreen && ship.useLife);
  EXPECT_TRUE(world.findWithTag("Camera"));
}

TEST_F(ShipContentTest, ALaserShotFliesAheadAndAMissileFliesAtTheMoversPace) {
  startButtons();
  player().isFiringRockets = true;
  ui().Missile = 1;
  player().isFiringMisseles = true;
  step(2);
  // Lowered before measuring, so the held triggers add no further shots while these two are
  // followed.
  player().isFiringRockets = false;
  player().isFiringMisseles = false;
  vx::Object* shot = world.find("Rocket(Clone)");
  vx::Object* missile = world.find("Missile(Clone)");
  ASSERT_TRUE(shot && missile);
  const float shotZ = shot->transform().position().z;
  const float missileZ = missile->transform().position().z;
  step(60);
  // Sixty steps are one second, so each difference reads as a speed: 600 units a second for the
  // shot and 100 for the missile, give or take 1.
  EXPECT_NEAR(shot->transform().position().z - shotZ, 600, 1);
  EXPECT_NEAR(missile->transform().position().z - missileZ, 100, 1);
}

TEST_F(ShipContentTest, TheShieldBubbleBreaksAnEnemyBeforeItReachesTheHull) {
  startButtons();
  player().Shield->setActive(true);
  vx::Object& enemy = world.create("Enemy(Clone)");
  enemy.setTag("Enemy");
  enemy.transform().setPosition({0, -300, 100});
  enemy.add<vx::SphereCollider>().radius = 10;
  // The reference turns false once the enemy is gone, which a plain C++ reference could not show.
  vx::Ref<vx::Object> coming = enemy;
  // From z 100 at 4 units a frame the enemy reaches z 0 after 25 frames, so 60 frames carry it
  // well through the ship unless something breaks it first.
  for (int i = 0; i < 60 && coming && !coming->destroyRequested(); ++i) {
    coming->transform().translate({0, 0, -4});
    step();
  }
  // Passes if the enemy has already gone or is only marked for destruction.
  EXPECT_FALSE(coming && !coming->destroyRequested());
  EXPECT_EQ(player().health, 100);
}

TEST_F(ShipContentTest, TheMagnetReachIsOnOnlyWhileTheFieldRuns) {
  startButtons();
  vx::Object* reach = ship().findChild("MagnetField");
  ASSERT_TRUE(reach);
  step(3);
  // The reach object is there throughout; its collider is what the field switches.
  EXPECT_FALSE(reach->get<vx::Collider>()->enabled());
  player().MagneticField = true;
  step(3);
  EXPECT_TRUE(reach->get<vx::Collider>()->enabled());
}

}  // namespace
}  // namespace game
