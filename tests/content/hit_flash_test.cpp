/*
 * Calls the flash's collision handler directly with tagged colliders, then reads the flash value
 * off the enemy's mesh and its child's. Frames run at 60 a second, so the fade of 0.1 seconds
 * spans six of them.
 */
#include "content/hit_flash.h"

#include <gtest/gtest.h>

#include "platform/collider.h"
#include "platform/object.h"
#include "platform/render_attributes.h"
#include "platform/world.h"

namespace game {
namespace {

class HitFlashTest : public ::testing::Test {
 protected:
  HitFlashTest() {
    enemy.add<vx::MeshRenderer>();
    world.create("Shell", &enemy).add<vx::MeshRenderer>();
    flash = &enemy.add<HitFlash>();
    flash->seconds = 0.1f;
    step();
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.frame(1.0f / 60);
  }
  vx::Collider& shot(const char* tag) {
    vx::Object& object = world.create("Shot");
    object.setTag(tag);
    return object.add<vx::SphereCollider>();
  }
  float own() const { return enemy.get<vx::MeshRenderer>()->flash; }
  float shell() const { return enemy.findChild("Shell")->get<vx::MeshRenderer>()->flash; }

  // Declaration order matters: enemy is created in world, so world has to be built first, and both
  // exist before the constructor's body runs.
  vx::World world;
  vx::Object& enemy = world.create("Enemy");
  HitFlash* flash = nullptr;
};

TEST_F(HitFlashTest, AMissileOrALaserShotLightsEveryMeshAndItFadesBack) {
  for (const char* tag : {"Missile", "Rocket"}) {
    flash->onCollisionEnter(shot(tag));
    EXPECT_EQ(own(), 1.0f) << tag;
    EXPECT_EQ(shell(), 1.0f) << tag;
    // Three frames are 0.05 seconds, half of the fade, so the light is partly gone; four more make
    // about 0.117.
    step(3);
    EXPECT_GT(shell(), 0.0f) << tag;
    EXPECT_LT(shell(), 1.0f) << tag;
    step(4);  // past a tenth of a second
    EXPECT_EQ(own(), 0.0f) << tag;
    EXPECT_EQ(shell(), 0.0f) << tag;
  }
}

TEST_F(HitFlashTest, AnythingElseThatTouchesLeavesItDark) {
  for (const char* tag : {"Player", "RocketEnemy", "Enemy", ""}) {
    flash->onCollisionEnter(shot(tag));
    EXPECT_EQ(own(), 0.0f) << tag;
  }
}

TEST_F(HitFlashTest, ACopyFlashesOnlyItself) {
  vx::Object& copy = world.instantiate(enemy);
  step();
  // Only the copy is hit. If it still pointed at the first enemy's meshes, those would light up
  // instead.
  copy.get<HitFlash>()->onCollisionEnter(shot("Missile"));
  EXPECT_EQ(copy.get<vx::MeshRenderer>()->flash, 1.0f);
  EXPECT_EQ(own(), 0.0f);
  EXPECT_EQ(shell(), 0.0f);
}

}  // namespace
}  // namespace game
