/*
 * Checks how a jet island takes missile hits and breaks up, and when a planet leaves a burst
 * behind. An island is copied from a template whose script points at its own children, and the
 * tests follow the copy's children to see the health bar and explosion change. Missile hits are
 * direct handler calls and act at once, while removal waits for the next step. A planet's burst
 * comes from its removal, so those tests destroy it and then run a frame.
 */
#include <gtest/gtest.h>

#include "core/track_world.h"
#include "platform/collider.h"
#include "platform/widgets.h"
#include "world/jet_island_script.h"
#include "world/planet_destruction.h"

namespace game {
namespace {

class JetIslandTest : public testing::TrackWorld {
 protected:
  vx::Object& proto = world.createTemplate("JetIsland");
  vx::Object& meterProto = world.create("HeathMeter", &proto);
  vx::Object& explosionProto = world.create("Core", &proto);

  JetIslandTest() {
    auto& script = proto.add<JetIslandScript>();
    script.Health_Fill = meterProto.add<vx::Image>();
    script.HeathMeter = meterProto;
    script.Explosion = explosionProto;
    // The offset tells two places apart: the explosion has to appear at the island's own position,
    // not 5 units above it.
    explosionProto.transform().setLocalPosition({0, 5, 0});
  }
  void missile(vx::Object& island) {
    vx::Object& shot = world.create("Missile(Clone)");
    shot.setTag("Missile");
    island.get<JetIslandScript>()->onCollisionEnter(shot.add<vx::SphereCollider>());
  }
};

TEST_F(JetIslandTest, TenMissilesBreakItIntoItsExplosionNineDoNot) {
  vx::Object& island = world.instantiate(proto, {20, -300, 500}, vx::eulerDegrees({0, 40, 0}));
  vx::Ref<vx::Object> ref = island;
  // These must be the copy's children, not the template's, or the changes below would not show.
  vx::Ref<vx::Object> meter = island.findChild("HeathMeter");
  vx::Ref<vx::Object> core = island.findChild("Core");
  step();
  EXPECT_FALSE(meter->activeSelf()) << "the bar is hidden from the start";
  const vx::Image& fill = *meter->get<vx::Image>();
  EXPECT_EQ(fill.fillAmount, 1);
  for (int i = 0; i < 9; ++i) missile(island);
  step();
  EXPECT_TRUE(ref);
  // Each missile takes a tenth, so nine leave 0.1. The bar keeps count even while hidden.
  EXPECT_NEAR(fill.fillAmount, 0.1f, 1e-5f);
  EXPECT_EQ(world.find("Core(Clone)"), nullptr);

  missile(island);
  // Looked up before any step: the explosion is made within the tenth hit, while the island and
  // its core still exist to be checked.
  vx::Object* explosion = world.find("Core(Clone)");
  ASSERT_NE(explosion, nullptr);
  EXPECT_EQ(explosion->transform().position(), vx::Vec3(20, -300, 500));
  EXPECT_EQ(explosion->transform().rotation(), vx::identityRotation());
  // The copy has to be active although the island's own core is switched off.
  EXPECT_TRUE(explosion->activeSelf());
  EXPECT_FALSE(core->activeSelf());
  step();
  EXPECT_FALSE(ref);
  EXPECT_NE(world.find("Core(Clone)"), nullptr) << "the copy outlives the island";
}

TEST_F(JetIslandTest, OnlyMissilesCount) {
  vx::Object& island = world.instantiate(proto, {0, -300, 500}, vx::identityRotation());
  vx::Ref<vx::Object> ref = island;
  step();
  vx::Object& laser = world.create("Laser");
  laser.setTag("Rocket");
  auto& beam = laser.add<vx::SphereCollider>();
  // Twice the number of hits that would break the island if they were missiles.
  for (int i = 0; i < 20; ++i) island.get<JetIslandScript>()->onCollisionEnter(beam);
  step();
  EXPECT_TRUE(ref);
  EXPECT_EQ(island.findChild("HeathMeter")->get<vx::Image>()->fillAmount, 1);
}

class PlanetBurstTest : public testing::TrackWorld {
 protected:
  vx::Object& burst = world.createTemplate("Burst");
  vx::Object& planet(float z) {
    vx::Object& made = world.create("Planet");
    made.transform().setPosition({10, -300, z});
    made.add<PlanetDestruction>().Blast = burst;
    return made;
  }
  int bursts() const {
    int n = 0;
    // Counts copies by name, so the template itself is left out.
    for (vx::Object* o : world.objects()) n += o->name() == "Burst(Clone)" ? 1 : 0;
    return n;
  }
};

TEST_F(PlanetBurstTest, APlanetBurstsOnlyIfItGoesStillAheadOfTheShip) {
  struct Case {
    float z;
    int bursts;
  };
  // The limit is z 30 and is strict: 30.5 bursts, 30 does not.
  for (const Case c : {Case{30.5f, 1}, Case{30, 0}, Case{-100, 0}, Case{800, 1}}) {
    SCOPED_TRACE(c.z);
    // Bursts from earlier cases stay in the world, so each case compares the count before and
    // after.
    const int before = bursts();
    world.destroy(planet(c.z));
    step();
    EXPECT_EQ(bursts() - before, c.bursts);
  }
  ASSERT_NE(world.find("Burst(Clone)"), nullptr);
  // The lookup gives the burst of the first case, at z 30.5, not the later one at 800.
  EXPECT_EQ(world.find("Burst(Clone)")->transform().position(), vx::Vec3(10, -300, 30.5f));
}

TEST_F(PlanetBurstTest, NothingBurstsWhileTheApplicationCloses) {
  vx::Object& doomed = planet(500);
  step();
  // At z 500 this planet would burst if destroyed normally, so closing must come before the
  // destroy for the test to mean anything.
  world.quitApplication();
  world.destroy(doomed);
  step();
  EXPECT_EQ(bursts(), 0);
}

}  // namespace
}  // namespace game
