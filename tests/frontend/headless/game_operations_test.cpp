// Operations and render attributes of the game scene that the console reaches by name, in the
// running game, and components attached to it by name.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "frontend/headless/headless_runner.h"

namespace headless {
namespace {

// Plays a script in a new runner and returns what it printed. Every call starts its own game with
// preferences held in memory, so tests share no state. A script mistake fails the test through the
// exit code and shows the error text, yet the output so far is still returned.
std::string run(const std::string& script) {
  LaunchOptions options;
  options.memoryStore = true;
  HeadlessRunner runner(options);
  std::istringstream in(script);
  std::ostringstream out, errors;
  EXPECT_EQ(runner.run(in, out, errors), 0) << errors.str();
  return out.str();
}

// The two reads stand on either side of the two-second mark: 1.9 seconds after the call the flag
// must still be false, and 0.2 later, at 2.1, it must be true. The galaxy's name is quoted because
// it contains spaces.
TEST(GameOperations, TheFiringLessonsLeadInStartsByItsNameAndReleasesTwoSecondsLater) {
  // The spawner's object is switched on once a run has loaded.
  const std::string out =
      run("pref set NumberOfGames int 5\n"
          "step 2\n"
          "click PlayButton\n"
          "step 1\n"
          "click \"Galaxy: Milky Way\"\n"
          "step 1\n"
          "click TiltButton\n"
          "wait 4.1\n"
          "call #GameController.StartFire.wait\n"
          "wait 1.9\n"
          "get #GameController.StartFire.Released\n"
          "wait 0.2\n"
          "get #GameController.StartFire.Released\n");
  const std::size_t early = out.find("StartFire.Released = false");
  const std::size_t late = out.find("StartFire.Released = true");
  // Both texts must be present before their places are compared, since a missing one gives npos,
  // the largest value, and could pass for a late one.
  ASSERT_NE(early, std::string::npos) << out;
  ASSERT_NE(late, std::string::npos) << out;
  EXPECT_LT(early, late);
}

// The helper already demands exit code 0, so the call on an empty list and the frame after it must
// both pass without a mistake.
TEST(GameOperations, TheStageRefresherInTheSceneTakesItsCallAndLaysNothingFromAnEmptyList) {
  const std::string out =
      run("step 2\n"
          "get StageRefresher.RefreshStage.LevelSides\n"
          "call StageRefresher.RefreshStage.InstaniateNewStage\n"
          "step 1\n");
  EXPECT_NE(out.find("StageRefresher.RefreshStage.LevelSides = []"), std::string::npos) << out;
}

TEST(GameOperations, TheStarFieldsEmissionColourIsReadAndChangesWhenItsColourIsRedrawn) {
  const std::string out =
      run("step 2\n"
          "get StarField.MeshRenderer._EmisColor\n"
          "call StarField.Stars.ChangeColor\n"
          "get StarField.MeshRenderer._EmisColor\n");
  // The first two channels are 120 / 255 and 160 / 255 as floats print them.
  const std::string before = "StarField.MeshRenderer._EmisColor = (0.47058824, 0.627451, 1, 1)\n";
  // Searching backwards from position 0 can match only at the very start, which makes this a test
  // for a prefix.
  ASSERT_EQ(out.rfind(before, 0), 0u) << out;
  const std::string after = out.substr(before.size());
  EXPECT_EQ(after.rfind("StarField.MeshRenderer._EmisColor = (", 0), 0u) << out;
  // Compares from the equals sign on, so only the colours count. The second get follows the call
  // without a step, so the new colour must be in the material at once.
  EXPECT_NE(after.substr(after.find('=')), before.substr(before.find('='))) << out;
}

// No frame passes between the turn and the second read, so the banner has to move while the
// orientation command runs.
TEST(GameOperations, TheBannerShowsAtOffsetOneAfterLoadingAndAtTheBottomAfterATurn) {
  EXPECT_EQ(run("step 120\n"
                "get ZetAdsManager.ZetAdsManager.adView\n"
                "input orientation landscape\n"
                "get ZetAdsManager.ZetAdsManager.adView\n"),
            "ZetAdsManager.ZetAdsManager.adView = banner 738214509263841_615390284716253 showing "
            "at offset 1\n"
            "ZetAdsManager.ZetAdsManager.adView = banner 738214509263841_615390284716253 showing "
            "at bottom\n");
}

// Right after being attached the component still says dead; the one step that follows lets it set
// itself up, which clears the flag and finds its controller.
TEST(GameOperations, TheOlderShipControllerInNoSceneCanBeAttachedAndSetsItselfUp) {
  EXPECT_EQ(run("step 2\n"
                "add Player OldPlayer\n"
                "get Player.OldPlayer.dead\n"
                "step 1\n"
                "get Player.OldPlayer.dead\n"
                "get Player.OldPlayer.controller\n"),
            "Player.OldPlayer.dead = true\n"
            "Player.OldPlayer.dead = false\n"
            "Player.OldPlayer.controller = UIManager\n");
}

}  // namespace
}  // namespace headless
