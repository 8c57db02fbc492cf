// The component types a console can attach by name: every one the scenes are made of.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/game_fixture.h"

namespace game::testing {
namespace {

// Names of the components on every object there is, active or not.
std::set<std::string> componentsInUse(const vx::World& world) {
  std::set<std::string> names;
  for (const vx::Object* object : world.objects()) {
    for (const auto& component : object->components()) names.insert(component->typeInfo().name);
  }
  return names;
}

TEST_F(GameFixture, EveryComponentOfTheMenuAndOfARunningRunIsRegisteredByItsName) {
  std::set<std::string> used = componentsInUse(world);
  startRun(world, Controls::Buttons);
  // Long enough for the waves, the enemy spawners and the weapons to make their copies.
  step(60 * 40);
  const std::set<std::string> inRun = componentsInUse(world);
  used.insert(inRun.begin(), inRun.end());
  ASSERT_GT(used.size(), 60u);
  for (const std::string& name : used) {
    EXPECT_TRUE(world.componentTypes().known(name)) << name << " is not registered";
  }
}

TEST_F(GameFixture, TheLoaderScenesComponentsAreRegisteredToo) {
  world.loadScene(kLoaderSceneIndex);
  for (const std::string& name : componentsInUse(world)) {
    EXPECT_TRUE(world.componentTypes().known(name)) << name << " is not registered";
  }
}

}  // namespace
}  // namespace game::testing
