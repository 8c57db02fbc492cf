// The loader scene's small helpers: the object kept through loads, the activator and the exit.
#include <gtest/gtest.h>

#include "interface/exit_button.h"
#include "interface/level_reload.h"
#include "interface/scene_activator.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {
namespace {

// Tests three small components in bare worlds: one carries its object through a scene load, one
// switches on a list of objects, and one ends the application. The load tests register an empty
// scene 0, so whatever is found afterwards was kept and not built again.
constexpr float kFrame = 1.0f / 60.0f;

TEST(LevelReloadTest, ItsObjectAndChildrenSurviveASceneLoadAndTheRestGoes) {
  vx::World world;
  world.scenes().add(0, "Empty", [](vx::World&) {});
  vx::Object& kept = world.create("Kept");
  vx::Object& child = world.create("Child", &kept);
  vx::Object& other = world.create("Other");
  // The component sits on a child, so the load has to spare the whole tree above and beside it,
  // not just the holder.
  world.create("Holder", &kept).add<LevelReload>();
  // The plain reference to this object dangles after the load; a Ref turns false instead and can
  // still be asked.
  const vx::Ref<vx::Object> otherRef(other);
  world.loadScene(0);
  EXPECT_EQ(world.find("Kept"), &kept);
  EXPECT_EQ(world.find("Child"), &child);
  EXPECT_FALSE(otherRef);
}

TEST(LevelReloadTest, ASwitchedOffLevelReloadStillKeepsItsObject) {
  vx::World world;
  world.scenes().add(0, "Empty", [](vx::World&) {});
  vx::Object& kept = world.create("Kept");
  kept.add<LevelReload>().setEnabled(false);
  world.loadScene(0);
  EXPECT_EQ(world.find("Kept"), &kept);
}

TEST(SceneActivatorTest, SetUpSwitchesOnEveryListedObjectAndSkipsLostOnes) {
  vx::World world;
  vx::Object& first = world.create("First");
  vx::Object& second = world.create("Second");
  vx::Object& gone = world.create("Gone");
  vx::Object& unlisted = world.create("Unlisted");
  for (vx::Object* object : {&first, &second, &gone, &unlisted}) object->setActive(false);
  vx::Object& holder = world.create("Activator");
  // The holder stays off through the first frame, so its set-up runs only once it is switched on,
  // after the listed object was lost.
  holder.setActive(false);
  holder.add<SceneActivator>().MySceneObjects = {first, gone, second};
  world.destroy(gone);
  world.frame(kFrame);
  holder.setActive(true);
  world.frame(kFrame);
  EXPECT_TRUE(first.activeSelf());
  EXPECT_TRUE(second.activeSelf());
  EXPECT_FALSE(unlisted.activeSelf());
}

TEST(ExitButtonTest, ActivateEndsTheApplicationAndLeavesTheStoredKeysAlone) {
  vx::World world;
  world.settings().setInt("MenuKey", 8);
  world.create("Exit").add<ExitButton>().Activate();
  EXPECT_TRUE(world.application().quitRequested);
  EXPECT_EQ(world.settings().getInt("MenuKey"), 8);
}

}  // namespace
}  // namespace game
