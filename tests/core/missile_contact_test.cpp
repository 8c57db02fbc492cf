/*
 * Tests what a missile does when it touches an enemy: it measures how far it flew, reports that to
 * the interface, leaves a burst and a sound, and removes both objects. The fixture sets up a
 * manager, a live ship and a missile whose launch point is taken on the first frame. Most tests
 * call the trigger handler directly; the last lets the contact system find the hit.
 */
#include "core/missile_contact.h"

#include <gtest/gtest.h>

#include <string>

#include "core/player.h"
#include "interface/ui_manager.h"
#include "platform/collider.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {
namespace {

class MissileContactTest : public ::testing::Test {
 public:
  MissileContactTest() {
    manager.setTag("ManagerUI");
    ui = &manager.add<UIManager>();
    ship.setTag("Player");
    // Disabled so the ship's own behaviour stays out of these tests; only its dead flag is needed.
    ship.add<Player>().setEnabled(false);
    ui->myPlayer = ship;
    // A live ship, as the interface counts hits only then.
    ship.get<Player>()->dead = false;
    explosion.transform().setLocalScale({2, 2, 2});
    missile.transform().setPosition({10, -300, 35});
    missile.add<vx::SphereCollider>().isTrigger = true;
    missile.add<vx::AudioSource>();
    hit = &missile.add<MissileContact>();
    hit->Explosion = explosion;
    hit->Blast = {"explosion"};
    world.frame(1.0f / 60);  // set-up: the launch point
    // Moved away from the launch at z 35, so a distance measured from the current place, 200,
    // would give a different answer.
    missile.transform().setPosition({10, -300, 200});
  }
  vx::Object& enemyAt(float z, const std::string& tag = "Enemy") {
    vx::Object& enemy = world.create("Enemy(Clone)");
    enemy.setTag(tag);
    // The enemy's x of 12 differs from the missile's 10, which shows at whose position the burst
    // appears.
    enemy.transform().setPosition({12, -300, z});
    enemy.add<vx::SphereCollider>();
    return enemy;
  }

  vx::World world;
  vx::Object& manager = world.create("UIManager");
  vx::Object& ship = world.create("Ship");
  vx::Object& explosion = world.createTemplate("Explosion");
  vx::Object& missile = world.create("Missile(Clone)");
  UIManager* ui = nullptr;
  MissileContact* hit = nullptr;
};

TEST_F(MissileContactTest, AHitThreeHundredUnitsBeyondTheLaunchReportsThreeHundred) {
  vx::Object& enemy = enemyAt(335);
  hit->onTriggerEnter(*enemy.get<vx::Collider>());
  EXPECT_EQ(hit->distance, 300);
  EXPECT_EQ(hit->myDistance, 300);
  // The interface keeps what remains of 1000: 1000 - 300 = 700.
  EXPECT_EQ(ui->DistanceOfShoot, 700);
  EXPECT_TRUE(enemy.destroyRequested());
  EXPECT_TRUE(missile.destroyRequested());
  const vx::Object* burst = world.find("Explosion(Clone)");
  ASSERT_TRUE(burst);
  EXPECT_EQ(burst->transform().position(), vx::Vec3(12, -300, 335));
}

// 335.9 - 35 is 300.9 and becomes 300. The last case tells truncation from rounding down: 24.3 -
// 35 is -10.7 and becomes -10, not -11.
TEST_F(MissileContactTest, TheReportedDistanceIsTruncatedTowardZero) {
  const struct {
    float z;
    std::int32_t reported;
  } cases[] = {{335.9f, 300}, {35.5f, 0}, {24.3f, -10}};
  for (const auto& c : cases) {
    // The same missile can hit several times here because destruction is only requested; no frame
    // runs to carry it out.
    hit->onTriggerEnter(*enemyAt(c.z).get<vx::Collider>());
    EXPECT_EQ(hit->myDistance, c.reported) << c.z;
  }
}

TEST_F(MissileContactTest, TheBurstSoundsOnceOnTheMissilesSourceAtSevenTenthsToFull) {
  hit->onTriggerEnter(*enemyAt(400).get<vx::Collider>());
  ASSERT_EQ(world.sound().history().size(), 1u);
  const vx::SoundEvent& boom = world.sound().history().front();
  EXPECT_EQ(boom.clip, "explosion");
  EXPECT_EQ(boom.source, "Missile(Clone)");
  EXPECT_GE(boom.volume, 0.7f);
  EXPECT_LE(boom.volume, 1.0f);
}

TEST_F(MissileContactTest, AnythingButAnEnemyIsIgnored) {
  for (const char* tag : {"Planets", "Droids", "Star", "Player", "PowerUps"}) {
    vx::Object& other = enemyAt(300, tag);
    hit->onTriggerEnter(*other.get<vx::Collider>());
    EXPECT_FALSE(other.destroyRequested()) << tag;
  }
  EXPECT_FALSE(missile.destroyRequested());
  EXPECT_EQ(world.find("Explosion(Clone)"), nullptr);
}

// Both references turn false within the one frame, so contact and removal happen together. The
// flight is 300.5 - 35 = 265.5, cut to 265.
TEST_F(MissileContactTest, AMissileMeetsAnEnemyThroughTheContactSystem) {
  missile.transform().setPosition({12, -300, 300});
  vx::Ref<vx::Object> enemy = enemyAt(300.5f);
  vx::Ref<vx::Object> self = missile;
  world.frame(0.02f);
  EXPECT_FALSE(enemy);
  EXPECT_FALSE(self);
  EXPECT_EQ(ui->DistanceOfShoot, 1000 - 265);
}

}  // namespace
}  // namespace game
