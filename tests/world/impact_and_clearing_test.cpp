/*
 * Covers what happens when projectiles hit things, and how objects are cleared off the track or
 * remove themselves. The impact tests call the collision and trigger handlers directly, while the
 * volume tests move objects into a real trigger box and let physics report it. Removal takes
 * effect at the end of a frame, so every check that something is gone follows a step and goes
 * through a vx::Ref, which then reads as empty. Effects are found by the name their copies get,
 * ending in (Clone).
 */
#include <gtest/gtest.h>

#include "core/track_world.h"
#include "platform/collider.h"
#include "world/collision_detect.h"
#include "world/destroy.h"
#include "world/destroyer.h"

namespace game {
namespace {

class ImpactTest : public testing::TrackWorld {
 protected:
  vx::Object& blast = world.createTemplate("Blast");
  vx::Object& projectile = world.create("Rocket(Clone)");
  collisionDetect& impact = projectile.add<collisionDetect>();
  vx::Ref<vx::Object> projectileRef = projectile;

  ImpactTest() {
    impact.blast = blast;
    // The projectile and the things it meets stand apart and only the projectile is turned, so a
    // burst's position and rotation show whose were used.
    projectile.transform().setPosition({5, -300, 400});
    projectile.transform().setRotation(vx::eulerDegrees({0, 180, 0}));
  }
  vx::Object& thing(const char* tag, vx::Vec3 at = {40, -300, 420}) {
    vx::Object& made = world.create("Thing");
    made.setTag(tag);
    made.transform().setPosition(at);
    made.add<vx::SphereCollider>();
    return made;
  }
  vx::Object* lastBlast() const { return world.find("Blast(Clone)"); }
};

TEST_F(ImpactTest, AShipProjectileBurstsWhereItIsAndSparesWhatItHits) {
  vx::Ref<vx::Object> enemy = thing("Enemy");
  impact.onCollisionEnter(*enemy->get<vx::Collider>());
  step();
  ASSERT_NE(lastBlast(), nullptr);
  EXPECT_EQ(lastBlast()->transform().position(), vx::Vec3(5, -300, 400));
  // The absolute value is needed because a quaternion and its negative describe the same rotation.
  EXPECT_NEAR(
      std::abs(glm::dot(lastBlast()->transform().rotation(), vx::eulerDegrees({0, 180, 0}))), 1,
      1e-6);
  EXPECT_FALSE(projectileRef);
  EXPECT_TRUE(enemy) << "the enemy's own health decides";
}

TEST_F(ImpactTest, AnEnemyRocketTakesOutAnEnemyItStrikesButNothingElse) {
  impact.isEnemyRocket = true;
  vx::Ref<vx::Object> enemy = thing("Enemy");
  vx::Ref<vx::Object> planet = thing("Planets");
  // Both handlers run in one frame: the first hit has already doomed the projectile, but it exists
  // until the step and can still take out the enemy.
  impact.onCollisionEnter(*planet->get<vx::Collider>());
  impact.onCollisionEnter(*enemy->get<vx::Collider>());
  step();
  EXPECT_FALSE(enemy);
  EXPECT_TRUE(planet);
  EXPECT_FALSE(projectileRef);
}

TEST_F(ImpactTest, OnlyEnemyRocketsBurstOnVolumesAndThenAtTheVolume) {
  vx::Object& zone = thing("CloseCall");
  impact.onTriggerEnter(*zone.get<vx::Collider>());
  step();
  EXPECT_TRUE(projectileRef);
  EXPECT_EQ(lastBlast(), nullptr);

  // The same volume now sets it off. The burst takes the volume's position but keeps the
  // projectile's rotation.
  impact.isEnemyRocket = true;
  impact.onTriggerEnter(*zone.get<vx::Collider>());
  step();
  EXPECT_FALSE(projectileRef);
  ASSERT_NE(lastBlast(), nullptr);
  EXPECT_EQ(lastBlast()->transform().position(), vx::Vec3(40, -300, 420));
  EXPECT_NEAR(
      std::abs(glm::dot(lastBlast()->transform().rotation(), vx::eulerDegrees({0, 180, 0}))), 1,
      1e-6);
}

TEST_F(ImpactTest, WithNoBlastSetAProjectileStillGoes) {
  // An empty blast must skip only the effect, not the removal.
  impact.blast = {};
  impact.onCollisionEnter(*thing("Enemy").get<vx::Collider>());
  step();
  EXPECT_FALSE(projectileRef);
  EXPECT_EQ(lastBlast(), nullptr);
}

class ClearingTest : public testing::TrackWorld {
 protected:
  vx::Object& volume = world.create("TrackEnd");
  Destroyer& destroyer = volume.add<Destroyer>();

  ClearingTest() {
    // The box is 40 deep around z -150. Objects from coming start at -100 with a radius of 5 and
    // so stay clear until a test moves them in.
    volume.transform().setPosition({0, -300, -150});
    auto& box = volume.add<vx::BoxCollider>();
    box.isTrigger = true;
    box.size = {400, 400, 40};
  }
  vx::Object& coming(const char* tag, float x) {
    vx::Object& made = world.create("Thing");
    made.setTag(tag);
    made.transform().setPosition({x, -300, -100});
    made.add<vx::SphereCollider>().radius = 5;
    return made;
  }
};

TEST_F(ClearingTest, WhateverReachesTheVolumeGoesButTheBossWithABurstEitherWay) {
  vx::Object& blast = world.createTemplate("Burst");
  destroyer.Blast = blast;
  vx::Ref<vx::Object> enemy = coming("Enemy", -30);
  vx::Ref<vx::Object> boss = coming("Boss", 30);
  step(2);
  EXPECT_TRUE(enemy) << "not there yet";
  enemy->transform().setPosition({-30, -300, -140});
  boss->transform().setPosition({30, -300, -140});
  // Leaves frames for physics to notice the overlap and for the removal to take effect.
  step(3);
  EXPECT_FALSE(enemy);
  EXPECT_TRUE(boss);
  const auto bursts = [&] {
    int n = 0;
    for (vx::Object* o : world.objects()) n += o->name() == "Burst(Clone)" ? 1 : 0;
    return n;
  };
  // One burst each, the spared boss included. The boss stays inside the box for these frames, so a
  // burst on every frame would push the count past two.
  EXPECT_EQ(bursts(), 2);
  ASSERT_NE(world.find("Burst(Clone)"), nullptr);
  EXPECT_EQ(world.find("Burst(Clone)")->transform().position(), vx::Vec3(-30, -300, -140));
}

TEST_F(ClearingTest, AVolumeWithNoBlastJustRemoves) {
  vx::Ref<vx::Object> star = coming("Star", 0);
  star->transform().setPosition({0, -300, -150});
  step(3);
  EXPECT_FALSE(star);
  // A burst would be counted here too, so three also shows that none was made.
  EXPECT_EQ(world.objectCount(), 3u);  // ship, interface, volume
}

TEST_F(ClearingTest, AnEffectRemovesItselfTwoSecondsAfterSetUp) {
  vx::Object& effect = world.create("Spark");
  effect.add<Destroy>().isBlast = true;
  vx::Ref<vx::Object> ref = effect;
  // 120 frames are exactly 2 seconds; the effect is still there then and must be gone two frames
  // later.
  step(120);
  EXPECT_TRUE(ref);
  step(2);
  EXPECT_FALSE(ref);
}

TEST_F(ClearingTest, AGroupHolderGoesTheFrameAfterItsLastMember) {
  vx::Object& group = world.create("Group");
  vx::Object& a = world.create("A", &group);
  vx::Object& b = world.create("B", &group);
  // Without isBlast the component goes by the group's children instead of a timer.
  group.add<Destroy>();
  vx::Ref<vx::Object> ref = group;
  step(30);
  world.destroy(a);
  step(5);
  EXPECT_TRUE(ref);
  world.destroy(b);
  // B still counts as a child while this frame runs, so the group sees itself empty only in the
  // next one.
  step();
  EXPECT_TRUE(ref) << "its children are gone at the end of this frame";
  step();
  EXPECT_FALSE(ref);
}

TEST_F(ClearingTest, AnEmptyHolderGoesOneFrameAfterSetUpAtTheEarliest) {
  vx::Object& group = world.create("Group");
  group.add<Destroy>();
  vx::Ref<vx::Object> ref = group;
  // The first frame only sets the component up, so even a holder with no children outlives it.
  step();
  EXPECT_TRUE(ref);
  step();
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace game
