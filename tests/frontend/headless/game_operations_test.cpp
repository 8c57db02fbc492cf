// Operations of the game scene that the console reaches by name, in the running game.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "frontend/headless/headless_runner.h"

namespace headless {
namespace {

// Plays a script in a fresh runner of the real game, with stored values kept in memory, and hands
// back what was printed. Each test then searches that text for the lines it needs, since the game
// may print others. A nonzero exit code fails the test inside the helper, with the error text
// attached.
std::string run(const std::string& script) {
  LaunchOptions options;
  options.memoryStore = true;
  HeadlessRunner runner(options);
  std::istringstream in(script);
  std::ostringstream out, errors;
  EXPECT_EQ(runner.run(in, out, errors), 0) << errors.str();
  return out.str();
}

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
  // The first reading comes 1.9 s after the call and must still be false. The second comes at 2.1
  // s, just past the two seconds, and must be true.
  const std::size_t early = out.find("StartFire.Released = false");
  const std::size_t late = out.find("StartFire.Released = true");
  // Both texts must be found before their order is compared: npos is the largest value, so a
  // missing "true" line would pass the comparison.
  ASSERT_NE(early, std::string::npos) << out;
  ASSERT_NE(late, std::string::npos) << out;
  EXPECT_LT(early, late);
}

TEST(GameOperations, TheStageRefresherInTheSceneTakesItsCallAndLaysNothingFromAnEmptyList) {
  const std::string out =
      run("step 2\n"
          "get StageRefresher.RefreshStage.LevelSides\n"
          "call StageRefresher.RefreshStage.InstaniateNewStage\n"
          "step 1\n");
  // That the call itself is accepted shows in the exit code, which the helper has already checked.
  EXPECT_NE(out.find("StageRefresher.RefreshStage.LevelSides = []"), std::string::npos) << out;
}

}  // namespace
}  // namespace headless
