// A fixture with the real game scene loaded, stepped at 60 frames a second like the headless
// runner.
#pragma once

#include <gtest/gtest.h>

#include "content/game_scene.h"
#include "content/run_start.h"
#include "core/player.h"
#include "interface/ui_manager.h"
#include "platform/world.h"

namespace game::testing {

class GameFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  GameFixture() {
    registerScenes(world);
    world.loadScene(kGameSceneIndex);
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.frame(kFrame);
  }
  Player& player() { return *world.findWithTag("Player")->get<Player>(); }
  UIManager& ui() { return *world.findWithTag("ManagerUI")->get<UIManager>(); }
  vx::Object& ship() { return *world.findWithTag("Player"); }

  vx::World world{vx::WorldOptions{.seed = 1, .settings = {}}};
};

}  // namespace game::testing
