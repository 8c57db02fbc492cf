// Tests of the contact system and the colliders' world shapes: begin and continue events for
// triggers and solids, pairs that part or are switched off and begin again, handlers that destroy
// or spawn, who takes part, delivery order, and the broadphase against a brute-force search.
#include "platform/contacts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "platform/collider.h"
#include "platform/shape_overlap.h"
#include "platform/world.h"

namespace vx {
namespace {

// Writes down every contact event it gets, with the other object's name.
class Recorder : public Behaviour<Recorder> {
 public:
  std::vector<std::string> events;
  void onTriggerEnter(Collider& other) override { events.push_back("enter " + nameOf(other)); }
  void onTriggerStay(Collider& other) override { events.push_back("stay " + nameOf(other)); }
  void onCollisionEnter(Collider& other) override { events.push_back("hit " + nameOf(other)); }
  static void describe(TypeBuilder<Recorder>& t) { t.name("Recorder"); }

 private:
  static std::string nameOf(const Collider& c) { return c.object().name(); }
};

// Destroys whatever it touches, as a pickup or a bullet would.
class Destroyer : public Behaviour<Destroyer> {
 public:
  // Destroying is only a request: the object stays in the world until the end of the frame, so the
  // reference remains usable for the rest of the step.
  void onTriggerEnter(Collider& other) override { world().destroy(other.object()); }
  static void describe(TypeBuilder<Destroyer>& t) { t.name("Destroyer"); }
};

// Spawns a trigger at its own place the first time it is touched.
class Spawner : public Behaviour<Spawner> {
 public:
  void onTriggerEnter(Collider&) override {
    // The spawned trigger overlaps this object and so touches it on the next step. Without the
    // flag that touch would spawn another, and so on every step.
    if (spawned) return;
    spawned = true;
    Object& made = world().create("Spawned");
    made.transform().setPosition(transform().position());
    made.add<SphereCollider>().isTrigger = true;
    made.add<Recorder>();
  }
  bool spawned = false;
  static void describe(TypeBuilder<Spawner>& t) { t.name("Spawner"); }
};

class ContactsTest : public ::testing::Test {
 protected:
  // Makes a sphere of default size with a recorder. The tests rely on two such balls touching at
  // 0.9 apart and being clear of each other at 5.
  Object& ball(const std::string& name, Vec3 position, bool trigger = false) {
    Object& object = world.create(name);
    object.transform().setPosition(position);
    object.add<SphereCollider>().isTrigger = trigger;
    object.add<Recorder>();
    return object;
  }
  static std::vector<std::string>& log(const Object& object) {
    // Reads the first recorder on the object, which must have one. A second recorder has to be
    // read through its own reference.
    return object.get<Recorder>()->events;
  }
  void step(int times = 1) {
    // Runs the contact step alone, without a frame, so objects asked to be destroyed are not yet
    // removed from the world.
    for (int i = 0; i < times; ++i) world.contacts().step();
  }
  using Log = std::vector<std::string>;

  World world;
};

TEST_F(ContactsTest, ATriggerPairBeginsOnceThenContinuesForBothObjects) {
  // One trigger is enough to make the pair a trigger pair, and the solid ball gets the same events
  // as the trigger. Three steps give one enter and two stays, and the pair counts once, not once
  // per object.
  Object& a = ball("A", {0, 0, 0}, true);
  Object& b = ball("B", {0.5f, 0, 0});
  step(3);
  EXPECT_EQ(log(a), (Log{"enter B", "stay B", "stay B"}));
  EXPECT_EQ(log(b), (Log{"enter A", "stay A", "stay A"}));
  EXPECT_TRUE(world.contacts().touching(*a.get<Collider>(), *b.get<Collider>()));
  EXPECT_EQ(world.contacts().activePairs(), 1u);
}

TEST_F(ContactsTest, ASolidPairBeginsOnceAndGetsNothingWhileItContinues) {
  Object& a = ball("A", {0, 0, 0});
  // At 0.9 apart the balls just overlap. Neither being a trigger, they hear of the first step
  // only, though the pair stays active through all three.
  Object& b = ball("B", {0, 0, 0.9f});
  step(3);
  EXPECT_EQ(log(a), (Log{"hit B"}));
  EXPECT_EQ(log(b), (Log{"hit A"}));
  EXPECT_EQ(world.contacts().activePairs(), 1u);
}

TEST_F(ContactsTest, PartingAndMeetingAgainBeginsAgain) {
  Object& a = ball("A", {0, 0, 0}, true);
  Object& b = ball("B", {0.5f, 0, 0});
  step();
  b.transform().setPosition({5, 0, 0});
  // This step is where the parting is noticed. If the ball went away and came back between two
  // steps, the pair would simply continue.
  step();
  EXPECT_FALSE(world.contacts().touching(*a.get<Collider>(), *b.get<Collider>()));
  // Back at 0.5 from A but on another side, so the new beginning does not depend on the old place.
  b.transform().setPosition({0, 0.5f, 0});
  step();
  EXPECT_EQ(log(a), (Log{"enter B", "enter B"}));
}

TEST_F(ContactsTest, SwitchingAColliderOffAndOnWhileOverlappingBeginsAgain) {
  Object& a = ball("A", {0, 0, 0}, true);
  ball("B", {0.5f, 0, 0});
  step();
  a.get<Collider>()->setEnabled(false);
  // The shapes still overlap here, yet the pair has to be dropped because one collider is off.
  // That is what makes the next meeting a new one.
  step();
  EXPECT_EQ(world.contacts().activePairs(), 0u);
  a.get<Collider>()->setEnabled(true);
  step();
  EXPECT_EQ(log(a), (Log{"enter B", "enter B"}));
}

TEST_F(ContactsTest, ADeactivatedObjectLeavesItsPairsAndBeginsAgainWhenBack) {
  Object& a = ball("A", {0, 0, 0}, true);
  Object& b = ball("B", {0.5f, 0, 0});
  step();
  // The whole object is switched off this time, and it is the solid partner and not the trigger.
  // The step in between again lets the pair end.
  b.setActive(false);
  step();
  b.setActive(true);
  step();
  EXPECT_EQ(log(a), (Log{"enter B", "enter B"}));
}

TEST_F(ContactsTest, SwitchedOffComponentsHearNothingButTheirObjectsOtherComponentsDo) {
  Object& a = ball("A", {0, 0, 0}, true);
  ball("B", {0.5f, 0, 0});
  auto& second = a.add<Recorder>();
  // Only the first recorder is switched off; A's collider stays on, so the pair forms and the
  // second recorder is told of it.
  a.get<Recorder>()->setEnabled(false);
  step();
  EXPECT_TRUE(log(a).empty());
  EXPECT_EQ(second.events, (Log{"enter B"}));
}

TEST_F(ContactsTest, AHandlerThatDestroysTheOtherObjectGetsNoFurtherEventsFromIt) {
  Object& a = ball("A", {0, 0, 0}, true);
  a.add<Destroyer>();
  // B has two colliders on A, so without the check A would hear of B twice.
  Object& b = ball("B", {0.5f, 0, 0});
  // The second sphere sits 0.3 from A and the first 0.5, so both overlap A and two pairs begin in
  // the same step. The first to be delivered destroys B, and the other must then stay silent for
  // both sides.
  b.add<SphereCollider>().center = {-0.2f, 0, 0};
  step();
  EXPECT_TRUE(b.destroyRequested());
  EXPECT_EQ(log(a), (Log{"enter B"}));
  // The destroyed object still hears of the meeting that destroyed it.
  EXPECT_EQ(log(b), (Log{"enter A"}));
  // No frame has run, so B has not been removed yet. Its pairs must end all the same, because its
  // destruction was requested.
  step();
  EXPECT_EQ(log(a), (Log{"enter B"}));
  EXPECT_EQ(world.contacts().activePairs(), 0u);
}

TEST_F(ContactsTest, DestroyedObjectsLeaveAtTheEndOfTheFrame) {
  Object& a = ball("A", {0, 0, 0}, true);
  a.add<Destroyer>();
  ball("B", {0.5f, 0, 0});
  ball("C", {-0.5f, 0, 0});
  EXPECT_EQ(world.contacts().colliderCount(), 3u);
  // A frame of 0.02 s holds exactly one fixed step. Both balls are met and destroyed in it, and
  // their colliders are gone by the time the frame returns.
  world.frame(0.02f);
  EXPECT_EQ(world.contacts().colliderCount(), 1u);
  EXPECT_EQ(world.objectCount(), 1u);
  EXPECT_EQ(log(a), (Log{"enter B", "enter C"}));
  world.frame(0.02f);
  EXPECT_EQ(world.contacts().activePairs(), 0u);
}

TEST_F(ContactsTest, FramesRunContactsAfterEachFixedStep) {
  Object& a = ball("A", {0, 0, 0}, true);
  ball("B", {0.5f, 0, 0});
  world.frame(1.0f / 60);  // not yet a whole fixed step
  EXPECT_TRUE(log(a).empty());
  // The 0.0167 s carried over and these 0.05 s make 0.0667 s, which holds three fixed steps of
  // 0.02 s: one enter and two stays.
  world.frame(0.05f);  // two and a half
  EXPECT_EQ(log(a), (Log{"enter B", "stay B", "stay B"}));
}

TEST_F(ContactsTest, ColliderMadeByAHandlerJoinsFromTheNextStep) {
  Object& a = ball("A", {0, 0, 0});
  a.add<Spawner>();
  Object& b = ball("B", {0.5f, 0, 0}, true);
  // B is the trigger, so A's spawner is called during this step. The new collider lies right on A
  // but must not join a step that is already delivering events.
  step();
  Object* spawned = world.find("Spawned");
  ASSERT_NE(spawned, nullptr);
  EXPECT_TRUE(log(*spawned).empty());
  step();
  EXPECT_EQ(log(*spawned), (Log{"enter A", "enter B"}));
  // B's standing pair with A comes before its new pair with the spawned object, because A joined
  // earlier.
  EXPECT_EQ(log(b), (Log{"enter A", "stay A", "enter Spawned"}));
}

TEST_F(ContactsTest, InactiveObjectsAndTemplatesTakeNoPart) {
  Object& a = ball("A", {0, 0, 0}, true);
  // The ball is switched off before the first step, so it never gets as far as forming a pair with
  // A.
  ball("Sleeping", {0.5f, 0, 0}).setActive(false);
  // A template holds real components and is not moved away from A, so only its being a template
  // keeps it out.
  Object& stored = world.createTemplate("Stored");
  stored.add<SphereCollider>();
  stored.add<Recorder>();
  step(2);
  EXPECT_TRUE(log(a).empty());
  EXPECT_TRUE(log(stored).empty());
  EXPECT_EQ(world.contacts().activePairs(), 0u);
}

TEST_F(ContactsTest, CopiesOfTemplatesAndObjectsTakePartOnTheirOwn) {
  Object& a = ball("A", {0, 0, 0}, true);
  Object& stored = world.createTemplate("Stored");
  stored.add<SphereCollider>();
  stored.add<Recorder>();
  // The copies lie 0.5 from A on two axes and about 0.71 from each other, so all three balls
  // overlap and make three pairs. The template's own collider is not counted.
  world.instantiate(stored, {0.5f, 0, 0}, identityRotation());
  world.instantiate(a, {0, 0.5f, 0}, identityRotation());
  step();
  EXPECT_EQ(world.contacts().colliderCount(), 3u);
  EXPECT_EQ(world.contacts().activePairs(), 3u);
  EXPECT_EQ(log(a), (Log{"enter Stored(Clone)", "enter A(Clone)"}));
}

TEST_F(ContactsTest, CollidersOnTheSameObjectNeverPair) {
  Object& a = ball("A", {0, 0, 0}, true);
  // Three shapes around one centre, two of them triggers, would give three pairs if sharing an
  // object did not rule them out.
  a.add<BoxCollider>();
  a.add<CapsuleCollider>().isTrigger = true;
  step();
  EXPECT_EQ(world.contacts().activePairs(), 0u);
  EXPECT_TRUE(log(a).empty());
}

TEST_F(ContactsTest, EventsArriveInTheOrderTheCollidersJoinedWhereverTheyLie) {
  Object& a = ball("A", {0, 0, 0}, true);
  // Laid out against the joining order along every axis the sweep might take.
  for (int i = 0; i < 5; ++i) {
    // The offsets run 0.4, 0.2, 0, -0.2, -0.4 while the numbers rise, so a sweep along x, y or z
    // would meet B4 first. The farthest balls are about 0.69 from A and still touch it.
    const float offset = 0.2f * static_cast<float>(2 - i);
    ball("B" + std::to_string(i), {offset, offset, offset});
  }
  step();
  EXPECT_EQ(log(a), (Log{"enter B0", "enter B1", "enter B2", "enter B3", "enter B4"}));
}

TEST_F(ContactsTest, ABoxTriggerAndACapsuleMeetByTheirExactShapes) {
  Object& gate = world.create("Gate");
  gate.transform().setRotation(eulerDegrees({0, 45, 0}));
  auto& frame = gate.add<BoxCollider>();
  frame.size = {4, 4, 0.2f};
  frame.isTrigger = true;
  gate.add<Recorder>();
  Object& ship = world.create("Ship");
  auto& hull = ship.add<CapsuleCollider>();
  hull.direction = 2;
  hull.radius = 0.25f;
  hull.height = 1;
  // Inside the gate's bounds but clear of the turned slab.
  ship.transform().setPosition({1, 0, 1});
  step();
  EXPECT_FALSE(world.contacts().touching(frame, hull));
  // Now the distance to the slab's middle plane is about 0.28, within the 0.53 at which they
  // touch.
  ship.transform().setPosition({0.2f, 0, 0.2f});
  step();
  EXPECT_TRUE(world.contacts().touching(frame, hull));
  EXPECT_EQ(log(gate), (Log{"enter Ship"}));
}

// Many moving shapes of every kind in a narrow, long strip, some on shared objects, some switched
// off now and then: after each step the pairs must be exactly those a search of all pairs finds.
TEST_F(ContactsTest, TheBroadphaseFindsExactlyThePairsAnExhaustiveSearchFinds) {
  // A fixed seed repeats the same scene on each run with the same library, so a failing step can
  // be reproduced.
  std::mt19937 random(11);
  std::uniform_real_distribution<float> unit(0, 1);
  std::vector<Object*> objects;
  std::vector<Vec3> velocities;
  for (int i = 0; i < 150; ++i) {
    Object& o = world.create("O" + std::to_string(i));
    o.transform().setPosition({unit(random) * 24 - 12, unit(random) * 2, unit(random) * 40});
    o.transform().setRotation(eulerDegrees({unit(random) * 360, unit(random) * 360, 0}));
    switch (i % 3) {
      case 0:
        o.add<SphereCollider>().radius = 0.3f + unit(random);
        break;
      case 1:
        o.add<BoxCollider>().size = {unit(random) + 0.2f, unit(random) + 0.2f, 2 * unit(random)};
        break;
      default:
        o.add<CapsuleCollider>().direction = i % 2 == 0 ? 2 : 0;
    }
    // Fifteen of the 150 objects get a second collider, which brings in pairs that share an object
    // and must be left out.
    if (i % 10 == 0) o.add<SphereCollider>().center = {0, 1, 0};
    objects.push_back(&o);
    // Up to 3 a step along the strip and 0.5 across it, so the order along its length keeps
    // changing and many pairs part and meet.
    velocities.push_back({unit(random) - 0.5f, 0, 6 * (unit(random) - 0.5f)});
  }
  for (int stepIndex = 0; stepIndex < 40; ++stepIndex) {
    for (std::size_t i = 0; i < objects.size(); ++i) {
      objects[i]->transform().translate(velocities[i], Space::World);
      // An object's first collider is switched over every 17 steps, with the turns staggered by
      // index, so a few change at each step while the rest carry on.
      if ((i + static_cast<std::size_t>(stepIndex)) % 17 == 0) {
        Collider* c = objects[i]->get<Collider>();
        c->setEnabled(!c->enabled());
      }
    }
    step();
    // Gathered after the step and with switched-off colliders included, so the comparison also
    // proves that those have no pairs.
    std::vector<Collider*> all;
    for (Object* o : objects) {
      for (Collider* c : o->getAll<Collider>()) all.push_back(c);
    }
    std::size_t expected = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
      for (std::size_t j = i + 1; j < all.size(); ++j) {
        // The three conditions for a pair: both colliders on, different objects, and overlapping
        // exact shapes. The broadphase may only save work and never change this answer.
        const bool pair = all[i]->enabled() && all[j]->enabled() &&
                          &all[i]->object() != &all[j]->object() &&
                          overlaps(all[i]->worldShape(), all[j]->worldShape());
        expected += pair ? 1 : 0;
        ASSERT_EQ(world.contacts().touching(*all[i], *all[j]), pair)
            << all[i]->object().name() << " and " << all[j]->object().name() << " at step "
            << stepIndex;
      }
    }
    // The check of every pair above cannot see one that is counted twice or left over from
    // earlier; the total can.
    EXPECT_EQ(world.contacts().activePairs(), expected);
  }
}

TEST(ContactShapeTest, WorldShapesFollowTheObjectsPlaceTurnAndScale) {
  World world;
  Object& o = world.create("O");
  o.transform().setPosition({1, 2, 3});
  o.transform().setRotation(angleAxisDegrees(90, kUp));
  o.transform().setLocalScale({2, -3, 0.5f});

  auto& s = o.add<SphereCollider>();
  s.radius = 0.5f;
  s.center = {1, 0, 0};  // the object's +x points along world -z
  const Collider::WorldShape sphere = s.worldShape();
  // A sphere stays round, so it takes the largest scale without its sign: 0.5 times 3 is 1.5. Its
  // centre moves by 1 times the x scale of 2, turned to world -z, from (1, 2, 3) to (1, 2, 1).
  EXPECT_NEAR(sphere.radius, 1.5f, 1e-5f);
  EXPECT_NEAR(glm::distance(sphere.center, Vec3(1, 2, 1)), 0, 1e-5f);
  EXPECT_NEAR(glm::distance(sphere.boundsMax, Vec3(2.5f, 3.5f, 2.5f)), 0, 1e-5f);

  auto& b = o.add<BoxCollider>();
  b.size = {1, 2, 4};
  const Collider::WorldShape box = b.worldShape();
  // Half of each size times the scale without its sign: 0.5 * 2, 1 * 3 and 2 * 0.5. The negative y
  // scale must not give a negative extent.
  EXPECT_NEAR(glm::distance(box.halfExtents, Vec3(1, 3, 1)), 0, 1e-5f);
  // Turned a quarter about y, the box's x and z reach swap in world bounds.
  EXPECT_NEAR(glm::distance(box.boundsMin, Vec3(0, -1, 2)), 0, 1e-5f);
  EXPECT_NEAR(glm::distance(box.boundsMax, Vec3(2, 5, 4)), 0, 1e-5f);

  auto& c = o.add<CapsuleCollider>();
  c.direction = 1;
  c.radius = 0.5f;
  c.height = 4;  // 12 tall once scaled; its radius takes the larger other scale, 2
  const Collider::WorldShape capsule = c.worldShape();
  EXPECT_NEAR(capsule.radius, 1, 1e-5f);
  // The segment joins the centres of the two round ends: half of 12 less the radius of 1 is 5
  // either way from y = 2, which gives -3 and 7.
  EXPECT_NEAR(glm::distance(capsule.segmentA, Vec3(1, -3, 3)), 0, 1e-4f);
  EXPECT_NEAR(glm::distance(capsule.segmentB, Vec3(1, 7, 3)), 0, 1e-4f);
}

TEST(ContactShapeTest, AShortCapsuleBecomesASphereAndChildrenUseTheWholeHierarchy) {
  World world;
  Object& parent = world.create("Parent");
  parent.transform().setPosition({0, 0, 10});
  parent.transform().setLocalScale({2, 2, 2});
  Object& child = world.create("Child", &parent);
  child.transform().setLocalPosition({1, 0, 0});
  auto& c = child.add<CapsuleCollider>();
  c.direction = 0;
  c.radius = 1;
  // Scaled by the parent, the height is 2 and the radius is 2. Half the height less the radius is
  // negative, so the segment shrinks to a point and both ends lie at the centre, (2, 0, 10).
  c.height = 1;
  const Collider::WorldShape shape = c.worldShape();
  EXPECT_NEAR(shape.radius, 2, 1e-5f);
  EXPECT_NEAR(glm::distance(shape.segmentA, Vec3(2, 0, 10)), 0, 1e-5f);
  EXPECT_NEAR(glm::distance(shape.segmentB, Vec3(2, 0, 10)), 0, 1e-5f);
}

TEST(ContactShapeTest, CollidersListTheirFieldsUnderTheirTypeNames) {
  World world;
  Object& o = world.create("O");
  auto& capsule = o.add<CapsuleCollider>();
  ASSERT_EQ(o.componentNamed("CapsuleCollider"), &capsule);
  const TypeInfo& info = capsule.typeInfo();
  for (const char* name : {"isTrigger", "center", "radius", "height", "direction"}) {
    EXPECT_NE(info.field(name), nullptr) << name;
  }
  // Writing through the field table has to reach the component's own members, which are read back
  // directly below.
  info.field("direction")->set(capsule, Value{std::int32_t{2}});
  info.field("isTrigger")->set(capsule, Value{true});
  EXPECT_EQ(capsule.direction, 2);
  EXPECT_TRUE(capsule.isTrigger);
  EXPECT_EQ(typeOf<SphereCollider>().name, "SphereCollider");
  EXPECT_NE(typeOf<BoxCollider>().field("size"), nullptr);
}

}  // namespace
}  // namespace vx
