// Where a player meets replays: a WATCH press asks the front end for the run just played, the
// best runs by stars and by destruction are kept on a shelf and found again from their run's
// start, and a replay being watched goes at 1x, 2x or 4x, pauses, skips ahead and ends.
#include <gtest/gtest.h>

#include <filesystem>

#include "content/game_scene.h"
#include "content/replay_offer.h"
#include "core/player.h"
#include "frontend/autopilot/autopilot.h"
#include "frontend/replay/replay_keeper.h"
#include "frontend/replay/replay_viewer.h"
#include "interface/ui_manager.h"
#include "platform/object.h"
#include "platform/widgets.h"
#include "platform/world.h"
#include "support/test_folder.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Watching : public ::testing::Test {
 protected:
  explicit Watching(bool shelved = true) {
    folder = vx::testing::freshTestFolder("vx_watching");
    std::filesystem::create_directories(folder);
    keeper =
        std::make_unique<ReplayKeeper>(world, 3, kFrame, shelved ? folderShelf(folder) : nullptr);
    registerScenes(world);
    world.loadScene(kGameSceneIndex);
  }
  ~Watching() override { std::filesystem::remove_all(folder); }

  void play(Autopilot& pilot, int frames) {
    for (int i = 0; i < frames; ++i) {
      pilot.drive();
      world.frame(kFrame);
      keeper->afterFrame(world);
    }
  }
  // Plays until the autopilot's ship is lost, and a little more.
  void playToADeath(Autopilot& pilot) {
    for (int i = 0; i < 60 * 600; ++i) {
      play(pilot, 1);
      const auto& runs = keeper->tally().runs();
      if (!runs.empty() && runs.back().died) break;
    }
    play(pilot, 150);
  }

  std::filesystem::path folder;
  vx::World world{vx::WorldOptions{.seed = 3, .settings = {}}};
  std::unique_ptr<ReplayKeeper> keeper;
};

TEST_F(Watching, WatchOnTheDeathScreenAsksForTheRunJustPlayed) {
  Autopilot pilot(world);
  pilot.setReviveDelay(0);  // it stays on the death screen
  playToADeath(pilot);
  vx::Object* watch = world.find("RestartScreen");
  ASSERT_TRUE(watch && watch->activeInHierarchy());
  vx::Object* button = nullptr;
  for (vx::Object* object : world.objects()) {
    if (object->name() == "WatchButton" && object->activeInHierarchy()) button = object;
  }
  ASSERT_NE(button, nullptr);
  vx::clickWidget(*button);
  EXPECT_EQ(world.application().replayRequest, kWatchLastRun);

  const std::optional<Watchable> found = keeper->find(kWatchLastRun);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->startFrame, keeper->tally().runs().back().startFrame);
  // The viewer starts where the run did: the ship just switched on, the run's counters at 0.
  ReplayViewer viewer(*found);
  vx::Object* manager = viewer.shown().findWithTag("ManagerUI");
  ASSERT_TRUE(manager);
  EXPECT_EQ(manager->get<UIManager>()->score, 0);
  EXPECT_FALSE(viewer.drifted());
}

TEST_F(Watching, TheBestRunsAreKeptOnTheShelfAndWatchedFromTheirStart) {
  Autopilot pilot(world);
  play(pilot, 60 * 240);
  const auto& runs = keeper->tally().runs();
  ASSERT_GE(runs.size(), 2u);
  EXPECT_TRUE(std::filesystem::exists(folder / "best-stars.vxr"));
  EXPECT_TRUE(std::filesystem::exists(folder / "best-destruction.vxr"));
  const RunResult* most = &runs.front();
  for (const RunResult& run : runs) {
    if (run.died && run.stars > most->stars) most = &run;
  }
  const std::optional<Watchable> stars = keeper->find(kWatchMostStars);
  ASSERT_TRUE(stars);
  ReplayViewer viewer(*stars);
  EXPECT_FALSE(viewer.drifted());
  // Played to its end, the kept replay shows the run that made the most stars.
  while (!viewer.done()) viewer.advance(4);
  vx::Object* manager = viewer.shown().findWithTag("ManagerUI");
  ASSERT_TRUE(manager);
  EXPECT_GE(manager->get<UIManager>()->score, most->stars);
  EXPECT_FALSE(viewer.drifted());
}

TEST_F(Watching, AFreshPlayerHasNoBestRunToWatch) {
  EXPECT_FALSE(keeper->find(kWatchMostStars));
  EXPECT_FALSE(keeper->find(kWatchBestDestruction));
  EXPECT_FALSE(keeper->find(kWatchLastRun));
}

TEST_F(Watching, TheBannerSetsTheSpeedPausesSkipsAndLeaves) {
  Autopilot pilot(world);
  play(pilot, 60 * 40);
  const auto before = world.settings().values();
  std::optional<Watchable> found = keeper->find(kWatchLastRun);
  ASSERT_TRUE(found);
  found->startFrame = 0;
  ReplayViewer viewer(*found);
  const auto frames = [&] { return viewer.shown().time().frameCount; };
  const auto press = [&](const char* name) {
    vx::Object* button = viewer.banner().find(name);
    ASSERT_TRUE(button) << name;
    vx::clickWidget(*button);
  };
  struct Case {
    const char* press;
    int steps;
    std::int64_t advanced;
  };
  const Case cases[] = {
      {"Speed1", 3, 3},      {"Speed2", 3, 6},      {"Speed4", 3, 12},
      {"PauseReplay", 5, 0}, {"PauseReplay", 1, 4}, {"SkipReplay", 1, kSkipFrames + 4},
      {"Speed1", 1, 1},
  };
  for (const Case& c : cases) {
    press(c.press);
    const std::int64_t from = frames();
    viewer.advance(c.steps);
    EXPECT_EQ(frames() - from, c.advanced) << c.press;
  }
  EXPECT_NE(viewer.banner().find("Status")->get<vx::Text>()->text.find("REPLAY"),
            std::string::npos);
  EXPECT_FALSE(viewer.done());
  press("LeaveReplay");
  EXPECT_TRUE(viewer.done());
  // The game's own world and its store are where they were.
  EXPECT_EQ(world.settings().values(), before);
}

TEST_F(Watching, AReplayPlayedToItsEndClosesByItself) {
  Autopilot pilot(world);
  play(pilot, 60 * 5);
  std::optional<Watchable> found = keeper->find(kWatchLastRun);
  if (!found) found = Watchable{keeper->session(), 0};
  ReplayViewer viewer(*found);
  int shown = 0;
  while (!viewer.done() && shown < 100000) {
    viewer.advance(1);
    ++shown;
  }
  EXPECT_TRUE(viewer.done());
  EXPECT_NE(viewer.banner().find("Status")->get<vx::Text>()->text.find("the end"),
            std::string::npos);
}

}  // namespace
}  // namespace game
