/*
 * Tests three small behaviours: a magnet field that speeds up stars and pulls them to the ship, a
 * keeper that moves a magnet beside an overlapping star, and a shield that drifts backward. Most
 * tests build a few objects in a bare world, run one frame of set-up and then call the trigger
 * handler directly. That keeps the results independent of the contact system. The shield is tested
 * by running frames instead.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/magnet_reposition.h"
#include "core/magnet_script.h"
#include "core/shield_script.h"
#include "platform/collider.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {
namespace {

// Stand in for the star's travel and spin components.
class FakeMoveLifeRotate : public vx::Behaviour<FakeMoveLifeRotate> {
 public:
  float speed = 30;
  static void describe(vx::TypeBuilder<FakeMoveLifeRotate>& t) {
    // The registered names matter, not the class names: these types are private to this file, so
    // the field can reach them and their speed only through the name and the field registered
    // here.
    t.name("MoveLifeRotate").field("speed", &FakeMoveLifeRotate::speed);
  }
};
class FakeRotation : public vx::Behaviour<FakeRotation> {
 public:
  float speed = 10;
  static void describe(vx::TypeBuilder<FakeRotation>& t) {
    t.name("Rotation").field("speed", &FakeRotation::speed);
  }
};

class MagnetScriptTest : public ::testing::Test {
 public:
  MagnetScriptTest() {
    ship.setTag("Player");
    ship.transform().setPosition({0, -300, 35});
    reach = &world.create("MagnetField").add<magnetScript>();
    // One frame of set-up before any star is handed to the field; the ship is already tagged and
    // in place by then.
    world.frame(1.0f / 60);
  }
  // Each switch leaves out one part that the field requires, so a test can show that a star
  // missing either one is ignored.
  vx::Object& star(vx::Vec3 at, bool travels = true, bool spins = true,
                   const std::string& tag = "Star") {
    vx::Object& s = world.create("Star(Clone)");
    s.setTag(tag);
    s.transform().setPosition(at);
    s.add<vx::SphereCollider>().isTrigger = true;
    if (travels) s.add<FakeMoveLifeRotate>();
    if (spins) s.add<FakeRotation>();
    return s;
  }
  void enters(vx::Object& s) { reach->onTriggerEnter(*s.get<vx::Collider>()); }

  vx::World world;
  vx::Object& ship = world.create("Ship");
  magnetScript* reach = nullptr;
};

TEST_F(MagnetScriptTest, AStarEnteringIsSpedUpAndPulledUpToTwoHundredFiftyUnitsTowardTheShip) {
  vx::Object& far = star({40, -250, 635});
  enters(far);
  EXPECT_EQ(far.get<FakeMoveLifeRotate>()->speed, 100);
  EXPECT_EQ(far.get<FakeRotation>()->speed, 400);
  // From (40, -290, 635) toward (0, -300, 35): 250 units along that line.
  const vx::Vec3 from{40, -290, 635};
  const vx::Vec3 expected = from + glm::normalize(vx::Vec3(0, -300, 35) - from) * 250.0f;
  const vx::Vec3 at = far.transform().position();
  EXPECT_NEAR(at.x, expected.x, 1e-3);
  EXPECT_NEAR(at.y, expected.y, 1e-3);
  EXPECT_NEAR(at.z, expected.z, 1e-3);

  // Even from where it is placed the ship is only about 224 units away, less than the full pull of
  // 250. The star must stop on the ship and not overshoot it.
  vx::Object& near = star({0, -100, 135});
  enters(near);
  EXPECT_EQ(near.transform().position(), vx::Vec3(0, -300, 35)) << "a near star lands on the ship";
}

TEST_F(MagnetScriptTest, StarsLackingEitherComponentAndOtherObjectsAreLeftAlone) {
  const struct {
    bool travels, spins;
    const char* tag;
  } cases[] = {{false, true, "Star"}, {true, false, "Star"}, {true, true, "Enemy"}};
  for (const auto& c : cases) {
    vx::Object& s = star({40, -250, 635}, c.travels, c.spins, c.tag);
    enters(s);
    EXPECT_EQ(s.transform().position(), vx::Vec3(40, -250, 635));
    // The first case has no travel component to read, so its speed is checked only where one
    // exists.
    if (auto* travel = s.get<FakeMoveLifeRotate>()) {
      EXPECT_EQ(travel->speed, 30);
    }
  }
}

class MagnetRepositionTest : public ::testing::Test {
 public:
  vx::World world;
};

TEST_F(MagnetRepositionTest, AnOverlappingStarSendsTheMagnetBesideItAndTheVolumeGoes) {
  vx::Object& magnet = world.create("MagneticStar(Clone)");
  magnet.transform().setPosition({5, -300, 700});
  vx::Object& volume = world.create("Keeper");
  volume.add<vx::SphereCollider>().isTrigger = true;
  auto& keeper = volume.add<MagnetReposition>();
  // The keeper finds the magnet by itself during this frame; the assertion below stops the test if
  // it did not.
  world.frame(1.0f / 60);
  ASSERT_EQ(keeper.Magnet.get(), &magnet);

  vx::Object& s = world.create("Star(Clone)");
  s.setTag("Star");
  s.transform().setPosition({0, -300, 760});
  keeper.onTriggerStay(s.add<vx::SphereCollider>());
  const vx::Vec3 at = magnet.transform().position();
  EXPECT_GE(at.x, -18);
  EXPECT_LE(at.x, 18);
  // The round trip through int proves the sideways place is a whole number.
  EXPECT_EQ(at.x, static_cast<float>(static_cast<int>(at.x)));
  // The height does not follow the star, which sits at -300; the depth of 760 does.
  EXPECT_FLOAT_EQ(at.y, 2.9f);
  EXPECT_EQ(at.z, 760);
  EXPECT_TRUE(world.log().contains("60"));
  EXPECT_TRUE(volume.destroyRequested());
}

// 400 draws over the 37 whole numbers from -18 to 18 make a missed end very unlikely. The set is
// ordered, so its first and last entries are the extremes.
TEST_F(MagnetRepositionTest, TheSidewaysDrawCoversBothEndsOfEighteen) {
  std::set<float> seen;
  for (int i = 0; i < 400; ++i) {
    vx::Object& magnet = world.create("MagneticStar(Clone)");
    vx::Object& volume = world.create("Keeper");
    auto& keeper = volume.add<MagnetReposition>();
    world.frame(1.0f / 60);
    // Set by hand each round, so the draw does not depend on which magnet of that name the keeper
    // finds.
    keeper.Magnet = magnet;
    vx::Object& s = world.create("Star(Clone)");
    s.setTag("Star");
    keeper.onTriggerStay(s.add<vx::SphereCollider>());
    seen.insert(magnet.transform().position().x);
    world.destroy(magnet);
    world.destroy(s);
  }
  EXPECT_EQ(*seen.begin(), -18);
  EXPECT_EQ(*seen.rbegin(), 18);
}

// The volume must stay as well: it goes only after it has moved a magnet.
TEST_F(MagnetRepositionTest, WithoutAMagnetNothingHappens) {
  vx::Object& volume = world.create("Keeper");
  auto& keeper = volume.add<MagnetReposition>();
  world.frame(1.0f / 60);
  vx::Object& s = world.create("Star(Clone)");
  s.setTag("Star");
  keeper.onTriggerStay(s.add<vx::SphereCollider>());
  EXPECT_FALSE(volume.destroyRequested());
}

// Turned by 90 degrees, the shield's backward is the world's -x. Sixty frames of a sixtieth make
// one second and so 20 units, and an unchanged z shows that the world's own axis is not used.
TEST(ShieldScriptTest, DriftsTwentyUnitsASecondAlongItsOwnBackwardAxis) {
  vx::World world;
  vx::Object& drifter = world.create("Shield");
  drifter.transform().setEulerAngles({0, 90, 0});  // its forward is the world's +x
  drifter.add<ShieldScript>();
  for (int i = 0; i < 60; ++i) world.frame(1.0f / 60);
  const vx::Vec3 at = drifter.transform().position();
  EXPECT_NEAR(at.x, -20, 1e-3);
  EXPECT_NEAR(at.z, 0, 1e-3);
}

}  // namespace
}  // namespace game
