// The run's results as the death screen and the level-cleared panel word them, and the
// interface's tally of the run's best hit behind them.
#include "interface/run_results.h"

#include <gtest/gtest.h>

#include "core/player.h"
#include "interface/progress_keys.h"
#include "interface/ui_manager.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {
namespace {

TEST(RunResultsText, NamesEveryFigureAndTheRecordsBeatenInAFixedOrder) {
  struct Case {
    RunResults results;
    const char* records;
  };
  const Case cases[] = {
      {{12, 3400, 870, false, false, false}, "No record beaten this run"},
      {{12, 3400, 870, true, false, false}, "New record:\nstars"},
      {{12, 3400, 870, false, false, true}, "New record:\nbest hit"},
      {{12, 3400, 870, true, true, false}, "New records:\nstars, destruction"},
      {{12, 3400, 870, true, true, true}, "New records:\nstars, destruction, best hit"},
      {{12, 3400, 870, false, true, true}, "New records:\ndestruction, best hit"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(recordsText(c.results), c.records);
    EXPECT_EQ(runResultsText(c.results),
              std::string("Stars 12\nDestruction 3400\nBest hit 870\n") + c.records);
  }
}

TEST(RunResultsText, AHitBeyondReachScoresNoBestHitButCountsInTheDestruction) {
  EXPECT_EQ(runResultsText({0, -250, -250, false, false, false}),
            "Stars 0\nDestruction -250\nBest hit 0\nNo record beaten this run");
}

class RunTally : public ::testing::Test {
 protected:
  RunTally() {
    // A live ship whose own controller is off: the interface counts only while the ship lives.
    vx::Object& ship = world.create("Ship");
    ship.setTag("Player");
    Player& player = ship.add<Player>();
    player.setEnabled(false);
    player.dead = false;
    vx::Object& manager = world.create("UIManager");
    manager.setTag("ManagerUI");
    ui = &manager.add<UIManager>();
  }
  void start() { world.frame(1.0f / 60); }
  vx::World world;
  UIManager* ui = nullptr;
};

TEST_F(RunTally, KeepsTheRunsBestHitAndWhetherItBeatTheBestEver) {
  write(world.settings(), keys::MaxHit, 900);
  write(world.settings(), keys::PreviousKills, 100000);
  write(world.settings(), keys::HighScore, 500);
  start();
  ui->updateKillScore(300, false);  // 700
  ui->updateKillScore(150, false);  // 850
  ui->updateKillScore(400, false);  // 600: lower, the best stays
  EXPECT_EQ(runResults(*ui).bestHit, 850);
  EXPECT_FALSE(runResults(*ui).hitRecord);
  EXPECT_EQ(runResults(*ui).destruction, 2150);
  ui->updateKillScore(50, false);  // 950 beats the stored 900
  const RunResults after = runResults(*ui);
  EXPECT_EQ(after.bestHit, 950);
  EXPECT_TRUE(after.hitRecord);
  EXPECT_FALSE(after.destructionRecord);
  EXPECT_FALSE(after.starRecord);
}

}  // namespace
}  // namespace game
