// The real game scene on a screen of the size a test is given, opened on its main menu.
#pragma once

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "content/game_scene.h"
#include "platform/world.h"
#include "support/scene_objects.h"

namespace vx::screen {

class MenuScene : public ::testing::TestWithParam<glm::vec2> {
 protected:
  MenuScene() {
    game::registerScenes(world);
    world.loadScene(game::kGameSceneIndex);
    world.resizeScreen(static_cast<int>(screen.x), static_cast<int>(screen.y));
    step(2);
  }
  void step(int frames) {
    for (int i = 0; i < frames; ++i) world.frame(1.0f / 60);
  }
  vx::Object* shownNamed(const char* name) const { return vx::testing::shownNamed(world, name); }
  bool shown(const char* name) const { return shownNamed(name) != nullptr; }

  const glm::vec2 screen = GetParam();
  World world;
};

}  // namespace vx::screen
