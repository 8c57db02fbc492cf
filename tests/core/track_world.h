// A small world for the track's components: a ship that is alive but not steering, and an
// interface manager that only keeps score, stepped at 60 frames a second.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "core/player.h"
#include "interface/ui_manager.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game::testing {

class TrackWorld : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  TrackWorld() {
    shipObject.setTag("Player");
    shipObject.transform().setPosition({0, -300, 35});
    ship.setEnabled(false);
    ship.dead = false;
    managerObject.setTag("ManagerUI");
    ui.setEnabled(false);
    ui.myPlayer = shipObject;
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.frame(kFrame);
  }
  void stepSeconds(double seconds) { step(static_cast<int>(std::lround(seconds * 60))); }
  bool alive(const vx::Ref<vx::Object>& object) const { return static_cast<bool>(object); }

  vx::World world{vx::WorldOptions{.seed = 7, .settings = {}}};
  vx::Object& shipObject = world.create("Player");
  Player& ship = shipObject.add<Player>();
  vx::Object& managerObject = world.create("UIManager");
  UIManager& ui = managerObject.add<UIManager>();
};

}  // namespace game::testing
