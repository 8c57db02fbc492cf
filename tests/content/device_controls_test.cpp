// The interface names the controls of the device its front end states, and adds nothing when
// none is stated (the headless runner's scene stays as it was).
#include <gtest/gtest.h>

#include <string>

#include "content/device_controls_content.h"
#include "content/game_scene.h"
#include "platform/object.h"
#include "platform/widgets.h"
#include "platform/world.h"

namespace game {
namespace {

int countNamed(const vx::World& world, const std::string& name) {
  int count = 0;
  for (const vx::Object* object : world.objects()) count += object->name() == name;
  return count;
}

// Every text in the scene, joined.
std::string allTexts(const vx::World& world) {
  std::string joined;
  for (const vx::Object* object : world.objects()) {
    if (const auto* text = object->get<vx::Text>()) joined += text->text + "\n";
  }
  return joined;
}

TEST(DeviceControls, EachDeviceGetsItsOwnNamesAndAnUnstatedOneNone) {
  const struct {
    vx::DeviceControls controls;
    int lists, keyHints, notes;
    const char* mentions;
  } cases[] = {
      {vx::DeviceControls::Unstated, 0, 0, 0, nullptr},
      {vx::DeviceControls::KeyboardMousePad, 1, 6, 6, "hold K"},
      {vx::DeviceControls::Touch, 1, 0, 2, "hold LASER"},
  };
  for (const auto& c : cases) {
    vx::World world;
    world.input().controls = c.controls;
    registerScenes(world);
    world.loadScene(kGameSceneIndex);
    const int kind = static_cast<int>(c.controls);
    EXPECT_EQ(countNamed(world, "Controls"), c.lists) << kind;
    EXPECT_EQ(countNamed(world, "KeyHint"), c.keyHints) << kind;
    EXPECT_EQ(countNamed(world, "DeviceNote"), c.notes) << kind;
    if (c.mentions) {
      EXPECT_NE(allTexts(world).find(c.mentions), std::string::npos) << kind;
    }
    // The game's own first-game and How To texts are there whatever the device.
    EXPECT_NE(allTexts(world).find("Tilt to steer"), std::string::npos) << kind;
    EXPECT_NE(allTexts(world).find("Tilt the device, or hold the arrows, to steer."),
              std::string::npos)
        << kind;
  }
}

TEST(DeviceControls, TheDesktopsListNamesEveryActionOfTheRunAndTheMenus) {
  std::string actions;
  for (const ControlLine& line : controlLines(vx::DeviceControls::KeyboardMousePad))
    actions += std::string(line.action) + " ";
  for (const char* action : {"Steer", "TILT", "Missiles", "Laser", "Bomb", "Pause", "Menus"})
    EXPECT_NE(actions.find(action), std::string::npos) << action;
  EXPECT_TRUE(controlLines(vx::DeviceControls::Unstated).empty());
}

}  // namespace
}  // namespace game
