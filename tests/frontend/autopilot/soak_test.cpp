// Ten simulated minutes of the autopilot playing from the menu on, through deaths, revives and
// restarts (each a reload of the scene), on two seeds: nothing may crash, leak objects or
// routines, or push a counter out of its range.
#include <gtest/gtest.h>

#include "content/game_scene.h"
#include "core/player.h"
#include "frontend/autopilot/autopilot.h"
#include "interface/progress_keys.h"
#include "interface/ui_manager.h"
#include "platform/world.h"

namespace game {
namespace {

class Soak : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(Soak, TenMinutesOfPlayStayWithinBounds) {
  vx::World world(vx::WorldOptions{.seed = GetParam(), .settings = {}});
  registerScenes(world);
  world.loadScene(kGameSceneIndex);
  Autopilot pilot(world);

  constexpr int kFrames = 10 * 60 * 60;
  std::size_t mostObjects = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    pilot.drive();
    world.frame(1.0f / 60);
    mostObjects = std::max(mostObjects, world.objectCount());
    // A destroyed host's routines are gone by the end of the frame.
    ASSERT_EQ(world.scheduler().framesHeld(), world.scheduler().routineCount()) << frame;
    ASSERT_GE(read(world.settings(), keys::maxScore), 0) << frame;
    // Between two loads of the game scene the loader scene has neither.
    const vx::Object* manager = world.findWithTag("ManagerUI");
    const vx::Object* ship = world.findWithTag("Player");
    if (!manager || !ship) continue;
    const UIManager& ui = *manager->get<UIManager>();
    ASSERT_GE(ui.Missile, 0) << frame;
    ASSERT_LE(ui.Missile, 8) << frame;
    ASSERT_LE(ship->get<Player>()->health, 100) << frame;
  }
  const Autopilot::Summary& summary = pilot.summary();
  EXPECT_LT(mostObjects, 1500u) << "objects pile up";
  EXPECT_GT(summary.objectsDestroyed, 0);
  EXPECT_GE(summary.runs, 1);
  EXPECT_EQ(summary.runs, 1 + summary.restarts) << "every restart leads into a new run";
  RecordProperty("stars", summary.stars);
  RecordProperty("deaths", summary.deaths);
  RecordProperty("restarts", summary.restarts);
  RecordProperty("most_objects", static_cast<int>(mostObjects));
}

INSTANTIATE_TEST_SUITE_P(TwoSeeds, Soak, ::testing::Values(1u, 20261223u));

}  // namespace
}  // namespace game
