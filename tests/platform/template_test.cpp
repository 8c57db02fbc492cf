/*
 * Checks what instantiating a template produces and what references read once their targets are
 * gone. A template is built like an ordinary object, with children and components, but stays out
 * of frames and searches; its copies are live from the moment they are made. References within the
 * template must lead to the matching parts of the copy, while those to other objects stay as they
 * were. The destruction tests run a frame between the destroy call and the checks, and expect
 * nothing about references before that frame.
 */
#include <gtest/gtest.h>

#include "platform/collider.h"
#include "platform/world.h"
#include "support/recorder.h"

namespace vx {
namespace {

using testing::Journal;
using testing::Recorder;

// A component that points at a part of its own object's hierarchy.
struct Holder : Behaviour<Holder> {
  Ref<Object> part;
  Ref<Recorder> recorder;
  Ref<Object> outside;
  int value = 0;
  // The four members cover the kinds of value a copy has to deal with: references to an object and
  // a component inside the hierarchy, a reference outside it, and a plain number.
  static void describe(TypeBuilder<Holder>& t) {
    t.name("Holder")
        .field("part", &Holder::part)
        .field("recorder", &Holder::recorder)
        .field("outside", &Holder::outside)
        .field("value", &Holder::value);
  }
};

TEST(Templates, CopiesAreNamedCloneAndChildrenKeepTheirNames) {
  World world;
  Object& star = world.createTemplate("Star");
  star.setTag("Star");
  world.create("Sparkle", &star);
  Object& copy = world.instantiate(star, {10, -300, 600}, identityRotation());
  EXPECT_EQ(copy.name(), "Star(Clone)");
  EXPECT_EQ(copy.tag(), "Star");
  // An ASSERT, since the next line indexes the first child and must not run on an empty list.
  ASSERT_EQ(copy.children().size(), 1u);
  EXPECT_EQ(copy.children()[0]->name(), "Sparkle");
  EXPECT_EQ(copy.transform().position(), Vec3(10, -300, 600));
  // A copy of a copy carries both suffixes.
  EXPECT_EQ(world.instantiate(copy).name(), "Star(Clone)(Clone)");
}

// A hold control: it has pointer hooks of its own.
struct Hold : Behaviour<Hold> {
  // The body is empty because the override alone is what should make the type count as hearing the
  // pointer.
  void onPointerDown() override {}
  static void describe(TypeBuilder<Hold>& t) { t.name("Hold"); }
};

TEST(Templates, CopiesHearThePointerExactlyWhenTheirTypesHaveHooksForIt) {
  World world;
  Object& proto = world.createTemplate("Control");
  proto.add<Hold>();
  proto.add<Holder>();
  proto.add<SphereCollider>();
  Object& copy = world.instantiate(proto);
  EXPECT_TRUE(copy.get<Hold>()->hearsPointer());
  // Holder and SphereCollider sit on the same object as Hold, so the answer must come from each
  // component's own type and not from its neighbours.
  EXPECT_FALSE(copy.get<Holder>()->hearsPointer());
  EXPECT_FALSE(copy.get<SphereCollider>()->hearsPointer());
}

TEST(Templates, NeverRunAndAreNeverFound) {
  World world;
  Journal journal;
  Object& proto = world.createTemplate("Enemy");
  proto.setTag("Enemy");
  proto.add<Recorder>().journal = &journal;
  // Runs a whole frame with only the template present, so a recorder that was woken or updated
  // would leave an entry in the journal.
  world.frame(1.0f / 60);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(world.findWithTag("Enemy"), nullptr);
  EXPECT_EQ(world.findObjectOfType<Recorder>(), nullptr);
  Object& copy = world.instantiate(proto, {}, identityRotation());
  // No frame has run since the copy was made, so this single entry comes from instantiate itself,
  // and it shows that the copy's recorder writes to the template's journal.
  EXPECT_EQ(journal.size(), 1u) << "the copy wakes at once";
  EXPECT_EQ(world.findWithTag("Enemy"), &copy);
}

TEST(Templates, ReferencesToTheTemplatesOwnPartsFollowIntoTheCopy) {
  World world;
  Object& elsewhere = world.create("Elsewhere");
  Object& proto = world.createTemplate("Ship");
  Object& part = world.create("Part", &proto);
  auto& recorder = part.add<Recorder>();
  auto& holder = proto.add<Holder>();
  holder.part = part;
  holder.recorder = recorder;
  holder.outside = elsewhere;
  holder.value = 7;

  Object& copy = world.instantiate(proto, {}, identityRotation());
  auto* copied = copy.get<Holder>();
  ASSERT_NE(copied, nullptr);
  // Comparing with the child found under the copy tells a followed reference from one that still
  // points at the template's own part, which would also be non-null.
  EXPECT_EQ(copied->part.get(), copy.findChild("Part"));
  EXPECT_EQ(copied->recorder.get(), copy.findChild("Part")->get<Recorder>());
  EXPECT_EQ(copied->outside.get(), &elsewhere) << "references outside the template stay";
  EXPECT_EQ(copied->value, 7);
}

TEST(References, ReadEmptyOnceTheTargetIsDestroyed) {
  World world;
  Object& object = world.create("A");
  Ref<Object> ref(object);
  Ref<Recorder> component(object.add<Recorder>());
  // A reference copied before the destruction must go empty too, not just the one it was copied
  // from.
  Ref<Object> copy = ref;
  EXPECT_TRUE(ref && component && copy);
  world.destroy(object);
  world.frame(1.0f / 60);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(component);
  EXPECT_EQ(copy.get(), nullptr);
  EXPECT_TRUE(ref == nullptr);
}

TEST(References, ToARemovedComponentReadEmptyWhileTheObjectLives) {
  World world;
  Object& object = world.create("A");
  auto& recorder = object.add<Recorder>();
  Ref<Recorder> component(recorder);
  // Destroys the component alone; the object stays alive, so the reference cannot rely on its
  // owner's end to become empty.
  world.destroy(recorder);
  world.frame(1.0f / 60);
  EXPECT_FALSE(component);
  EXPECT_EQ(object.get<Recorder>(), nullptr);
}

}  // namespace
}  // namespace vx
