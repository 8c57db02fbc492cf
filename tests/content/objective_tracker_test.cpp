// The open objectives' progress during a run: the figures and their order, how they follow the
// counters, and when the readout stands aside; read through the widgets, and through the console
// as a script would.
#include "content/objective_tracker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/counter_icons.h"
#include "content/objective_progress.h"
#include "interface/galaxies.h"
#include "platform/object.h"
#include "platform/widgets.h"
#include "support/game_fixture.h"
#include "support/headless_run.h"
#include "support/scene_objects.h"

namespace game {
namespace {

using testing::GameFixture;

// Figures below 10000 stay whole. From there a tenth is kept but cut off, not rounded, so 99999
// reads 99.9k and not 100k. A zero tenth is dropped, and from 100000 up no tenth is shown, as
// 250999 gives 250k.
TEST(ObjectiveProgress, LargeFiguresShortenToThousandsWithoutEverRoundingUp) {
  const std::pair<std::int32_t, const char*> cases[] = {
      {0, "0"},         {14, "14"},       {9999, "9999"},          {10000, "10k"},
      {12345, "12.3k"}, {25000, "25k"},   {99999, "99.9k"},        {100000, "100k"},
      {250999, "250k"}, {500000, "500k"}, {2147483647, "2147483k"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(shortFigure(value), text) << value;
}

TEST(ObjectiveProgress, CountsReadTheirCounterAndRecordsAskForOneMoreThanTheRecord) {
  galaxies::Progress progress;
  progress.score = 14;
  progress.destruction = -300;  // hits beyond reach score below zero
  progress.yCounter = 3;
  progress.highScore = 57;
  progress.previousKills = 12000;
  const auto& milkyWay = galaxies::galaxy(0).objectives;
  EXPECT_EQ(progressText(objectiveProgress(milkyWay[0], progress)), "14/100");
  EXPECT_EQ(progressText(objectiveProgress(milkyWay[1], progress)), "3/5");
  // The destruction score of -300 is shown as 0, so the readout does not go below zero.
  EXPECT_EQ(progressText(objectiveProgress(milkyWay[2], progress)), "0/5000");
  // Galaxy 6 asks to beat the star record; galaxy 8 the destruction record.
  EXPECT_EQ(progressText(objectiveProgress(galaxies::galaxy(6).objectives[0], progress)), "14/58");
  // Beating a record of 12000 takes 12001, which shortens to 12k; the star record of 57 likewise
  // asks for 58.
  EXPECT_EQ(progressText(objectiveProgress(galaxies::galaxy(8).objectives[2], progress)), "0/12k");
}

class ObjectiveTrackerTest : public GameFixture {
 protected:
  // A frame of no length runs first, and the galaxy is set before startRun because the run takes
  // its objectives from it.
  void begin(std::int32_t galaxy = 0) {
    world.frame(0);
    ui().Level_Handler = galaxy;
    startRun(world, Controls::Buttons);
    step(2);
  }
  // The rows on show, top to bottom, as "figure" strings.
  std::vector<std::string> shown() {
    // Hidden rows are skipped, so the list's length is the number of rows on show. Row names count
    // from 1.
    std::vector<std::string> figures;
    for (int i = 1; i <= 3; ++i) {
      const vx::Object* row =
          vx::testing::shownNamed(world, ("ObjectiveProgress" + std::to_string(i)).c_str());
      if (!row) continue;
      figures.push_back(row->findChild("Figure")->get<vx::Text>()->text);
    }
    return figures;
  }
  // A hidden row gives null and the tests read the name straight from the result, so they check
  // shown() first.
  const vx::Texture* icon(int row) {
    const vx::Object* shownRow =
        vx::testing::shownNamed(world, ("ObjectiveProgress" + std::to_string(row)).c_str());
    return shownRow ? shownRow->findChild("Icon")->get<vx::RawImage>()->texture.get() : nullptr;
  }
};

TEST_F(ObjectiveTrackerTest,
       TheFirstGalaxysThreeObjectivesShowFromTheRunsStartAndFollowTheCounters) {
  begin();
  EXPECT_EQ(shown(), (std::vector<std::string>{"0/100", "0/5", "0/5000"}));
  EXPECT_EQ(icon(1)->name, "StarIcon");
  EXPECT_EQ(icon(2)->name, "PlanetIcon");
  EXPECT_EQ(icon(3)->name, "DestructionIcon");
  for (int i = 0; i < 14; ++i) ui().UpdateScore(1);
  // This one call moves two rows: the planet count goes to 1, and the destruction figure to 880,
  // which is 1000 less the 120 passed in.
  ui().updateKillScore(120, false);
  step();
  EXPECT_EQ(shown(), (std::vector<std::string>{"14/100", "1/5", "880/5000"}));
}

TEST_F(ObjectiveTrackerTest, AMetObjectiveLeavesAndTheOthersMoveUp) {
  begin();
  // 99 and then 2 make 101, so the count passes 100 without ever equalling it and the objective
  // must still be met.
  ui().UpdateScore(99);
  ui().UpdateScore(2);  // a close call past the hundred
  step();
  EXPECT_EQ(ui().FirstObjective, 1);
  EXPECT_EQ(shown(), (std::vector<std::string>{"0/5", "0/5000"}));
  EXPECT_EQ(icon(1)->name, "PlanetIcon");
}

TEST_F(ObjectiveTrackerTest, RowsFollowThePanelsLinesNotTheObjectivesOrder) {
  // Galaxy 4 shows its Second objective on line 1, its Third on line 2, its First on line 3.
  begin(4);
  // The expected order is Second, Third, First, so the shield count stands last although it
  // belongs to the First objective.
  EXPECT_EQ(shown(), (std::vector<std::string>{"0/6", "0/100k", "0/4"}));
  EXPECT_EQ(icon(1)->name, "HyperVelocityObjectiveIcon");
  EXPECT_EQ(icon(3)->name, "ShieldObjectiveIcon");
}

TEST_F(ObjectiveTrackerTest, ItStandsAsideWhileLoadingPausedDeadOrCleared) {
  world.frame(0);
  // The run is started through the interface's own calls here and not by startRun, because the
  // test needs to look while the loading panel is still up.
  ui().PlayButton(0);
  ui().ControlSelect(0);
  step(10);
  EXPECT_TRUE(shown().empty()) << "the objectives panel is up while loading";
  ui().LoadingScreenFalse();
  step();
  EXPECT_EQ(shown().size(), 3u);

  // The same call pauses and resumes, so the rows must go after the first press and return after
  // the second.
  ui().PauseButton();
  step();
  EXPECT_TRUE(shown().empty()) << "paused";
  ui().PauseButton();
  step();
  EXPECT_EQ(shown().size(), 3u);

  ui().ClearedTransElabled = true;
  step();
  EXPECT_TRUE(shown().empty()) << "cleared";
  // The flag is taken back before the death, so that the empty readout below can be put down to
  // the death alone.
  ui().ClearedTransElabled = false;

  player().dead = true;
  player().died(true);
  step();
  EXPECT_TRUE(shown().empty()) << "dead";
}

TEST(ObjectiveTrackerConsole, AScriptReadsTheProgressAsTheStarsComeIn) {
  // The two calls add 1 and 2, so the star row reads 3 after a single step while the destruction
  // row stays at 0.
  const std::string printed =
      testing::runHeadless(testing::intoARun("",
                                             "get ObjectiveProgress1/Figure.Text.text\n"
                                             "call UIManager.UIManager.UpdateScore 1\n"
                                             "call UIManager.UIManager.UpdateScore 2\n"
                                             "step 1\n"
                                             "get ObjectiveProgress1/Figure.Text.text\n"
                                             "get ObjectiveProgress3/Figure.Text.text\n"));
  EXPECT_EQ(printed,
            "ObjectiveProgress1/Figure.Text.text = 0/100\n"
            "ObjectiveProgress1/Figure.Text.text = 3/100\n"
            "ObjectiveProgress3/Figure.Text.text = 0/5000\n");
}

}  // namespace
}  // namespace game
