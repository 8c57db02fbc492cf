/*
 * Drives a World frame by frame and checks which steps run, in what order, and when objects come
 * and go. Recorder components append "label.event" strings to a Journal owned by the test, which
 * then compares the whole list or counts the entries with a given prefix. Time is moved by calling
 * world.frame, so delays turn into frame counts at 60 frames a second. Destruction and scene loads
 * requested between frames are checked again after the next frame call.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/world.h"
#include "support/recorder.h"

namespace vx {
namespace {

using testing::Journal;
using testing::Recorder;

constexpr float kFrame = 1.0f / 60.0f;

// Journal and label are assigned after add returns, so whatever the component does inside add runs
// before either is set. The test that checks awake passes in a prepared Recorder instead.
Recorder& addRecorder(World& world, Journal& journal, const std::string& name) {
  auto& recorder = world.create(name).add<Recorder>();
  recorder.journal = &journal;
  recorder.label = name;
  return recorder;
}

// Keeps the order of the journal. Searching backwards from position 0 can match only at the very
// start, so this is a prefix test: "Fresh0.update" does not pick up "Fresh1.update".
std::vector<std::string> only(const Journal& journal, const std::string& prefix) {
  std::vector<std::string> result;
  std::copy_if(journal.begin(), journal.end(), std::back_inserter(result),
               [&](const std::string& s) { return s.rfind(prefix, 0) == 0; });
  return result;
}

TEST(WorldFrame, RunsSetUpThenFixedThenUpdateThenLateThenOverlayInOneFrame) {
  World world;
  Journal journal;
  addRecorder(world, journal, "A");
  journal.clear();                       // drop the awake
  world.time().fixedDeltaTime = kFrame;  // exactly one fixed step this frame
  world.frame(kFrame);
  // Comparing whole lists checks the order and also that nothing ran twice or in addition.
  EXPECT_EQ(journal, (Journal{"A.start", "A.fixed", "A.update", "A.late", "A.overlay"}));
}

TEST(WorldFrame, AwakeRunsAtCreationEvenWhenSwitchedOffButSetUpWaitsForEnable) {
  World world;
  Journal journal;
  Object& object = world.create("A");
  Recorder recorder;
  recorder.journal = &journal;
  recorder.label = "A";
  // Switched off before it is handed to add, so the component in the world starts out disabled and
  // there is no moment in which it could set up.
  recorder.setEnabled(false);
  auto& added = object.add<Recorder>(recorder);
  EXPECT_EQ(journal, (Journal{"A.awake"}));
  world.frame(kFrame);
  world.frame(kFrame);
  EXPECT_EQ(journal, (Journal{"A.awake"}));
  added.setEnabled(true);
  world.frame(kFrame);
  // One entry each after the third frame: the two frames spent switched off are not made up for
  // later.
  EXPECT_EQ(only(journal, "A.start").size(), 1u);
  EXPECT_EQ(only(journal, "A.update").size(), 1u);
}

TEST(WorldFrame, CountsFixedStepsByScaledTimeAndNoneWhileTimeIsStopped) {
  World world;
  Journal journal;
  addRecorder(world, journal, "A");
  for (int i = 0; i < 60; ++i) world.frame(kFrame);
  // One second of 0.02 s steps.
  EXPECT_EQ(only(journal, "A.fixed").size(), 50u);
  journal.clear();
  // Fixed steps are paid for with scaled time, which no longer grows at scale 0, whereas update
  // runs once per frame whatever the scale.
  world.time().timeScale = 0;
  for (int i = 0; i < 60; ++i) world.frame(kFrame);
  EXPECT_TRUE(only(journal, "A.fixed").empty());
  EXPECT_EQ(only(journal, "A.update").size(), 60u);
}

TEST(WorldFrame, ComponentsCreatedDuringAFrameNeverBreakTheWalk) {
  World world;
  Journal journal;
  struct Spawner : Behaviour<Spawner> {
    Journal* journal = nullptr;
    int made = 0;
    // Adds to the world's objects while the world is stepping them, which would upset a walk that
    // relied on the collection staying unchanged.
    void update() override {
      // Creates and destroys objects in the middle of the walk.
      Object& fresh = world().create("Fresh" + std::to_string(made++));
      auto& recorder = fresh.add<Recorder>();
      recorder.journal = journal;
      recorder.label = fresh.name();
      // 0.05 s is three frames of 1/60 s, so the copy from frame 1 updates in frames 2, 3 and 4
      // and is then destroyed.
      world().destroy(fresh, 0.05f);
    }
    static void describe(TypeBuilder<Spawner>& t) { t.name("Spawner"); }
  };
  world.create("S").add<Spawner>().journal = &journal;
  for (int i = 0; i < 10; ++i) world.frame(kFrame);
  // A copy made in frame 1 sets up and steps from frame 2 on, and is gone 0.05 s later.
  EXPECT_EQ(only(journal, "Fresh0.update").size(), 3u);
  EXPECT_EQ(only(journal, "Fresh0.destroy").size(), 1u);
  // Ten copies were made, so with the spawner the count would be 11 if none were removed. Only the
  // latest few may still be waiting for their delay.
  EXPECT_LT(world.objectCount(), 6u);
}

TEST(WorldFrame, DestroyTakesEffectAtTheEndOfTheFrameAndEmptiesReferences) {
  World world;
  Journal journal;
  Recorder& a = addRecorder(world, journal, "A");
  // The test never resets these two references, so their turning empty later comes from the
  // destruction itself.
  Ref<Object> object(a.object());
  Ref<Recorder> component(a);
  world.frame(kFrame);
  world.destroy(a.object());
  EXPECT_TRUE(object) << "still there until the end of the frame";
  EXPECT_TRUE(object->destroyRequested());
  journal.clear();
  world.frame(kFrame);
  EXPECT_EQ(journal, (Journal{"A.destroy"})) << "no step after the request";
  EXPECT_FALSE(object);
  EXPECT_FALSE(component);
  EXPECT_EQ(world.find("A"), nullptr);
}

TEST(WorldFrame, DestroyingAParentTakesItsChildren) {
  World world;
  Object& parent = world.create("Parent");
  Object& child = world.create("Child", &parent);
  Ref<Object> childRef(child);
  // Only the parent is named in the request; the child has to go with it, leaving a count of 0.
  world.destroy(parent);
  world.frame(kFrame);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(world.objectCount(), 0u);
}

TEST(WorldFrame, TimedDestroyWaitsScaledSecondsAndStandsStillAtTimeScaleZero) {
  World world;
  Ref<Object> object(world.create("Doomed"));
  world.destroy(*object, 0.5f);
  world.time().timeScale = 0;
  // Two seconds of frames pass here, four times the delay, yet none of it counts because scaled
  // time stands still.
  for (int i = 0; i < 120; ++i) world.frame(kFrame);
  EXPECT_TRUE(object);
  world.time().timeScale = 1;
  // 29 frames make about 0.483 s, just short of the 0.5 s delay; the single frame after them
  // completes it.
  for (int i = 0; i < 29; ++i) world.frame(kFrame);
  EXPECT_TRUE(object);
  world.frame(kFrame);
  EXPECT_FALSE(object);
}

TEST(WorldFrame, InactiveObjectsAreSkippedAndNotFound) {
  World world;
  Journal journal;
  Recorder& a = addRecorder(world, journal, "A");
  a.object().setTag("Thing");
  a.object().setActive(false);
  // Cleared after the switch-off, so entries from creating or deactivating the object cannot be
  // mistaken for steps of the frame.
  journal.clear();
  world.frame(kFrame);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(world.findWithTag("Thing"), nullptr);
  a.object().setActive(true);
  EXPECT_EQ(world.findWithTag("Thing"), &a.object());
}

TEST(WorldFrame, SceneLoadHappensAtTheEndOfTheFrameAndKeepsSurvivors) {
  World world;
  int builds = 0;
  world.scenes().add(1, "Game", [&](World& w) {
    ++builds;
    w.create("SceneObject");
  });
  // This call builds the scene at once: SceneObject is looked up below before any frame has run.
  // scenes().load, in contrast, leaves the old scene standing until the frame ends.
  ASSERT_TRUE(world.loadScene(1));
  Object& keeper = world.create("Keeper");
  world.keepAcrossLoads(keeper);
  Ref<Object> first(*world.find("SceneObject"));
  EXPECT_TRUE(world.scenes().load("Game"));
  EXPECT_TRUE(first) << "not before the end of the frame";
  world.frame(kFrame);
  // One build from loadScene and one from the queued load. The old SceneObject is gone, and the
  // one found by name below is its replacement.
  EXPECT_EQ(builds, 2);
  EXPECT_FALSE(first);
  EXPECT_NE(world.find("SceneObject"), nullptr);
  EXPECT_NE(world.find("Keeper"), nullptr);
  EXPECT_FALSE(world.scenes().load("Nowhere"));
}

TEST(WorldFrame, SceneObjectsAllExistBeforeAnyWakes) {
  World world;
  struct Finder : Behaviour<Finder> {
    bool found = false;
    // Succeeds only if awake is held back until the builder has returned, since "Later" is created
    // after this component is added. For an object made outside a scene build, awake runs during
    // add.
    void awake() override { found = world().find("Later") != nullptr; }
    static void describe(TypeBuilder<Finder>& t) { t.name("Finder"); }
  };
  Finder* finder = nullptr;
  world.scenes().add(1, "Game", [&](World& w) {
    finder = &w.create("Early").add<Finder>();
    w.create("Later");
  });
  world.loadScene(1);
  ASSERT_NE(finder, nullptr);
  EXPECT_TRUE(finder->found);
}

}  // namespace
}  // namespace vx
