// Console scripts run by the real headless runner on a store kept in memory, and the way into a
// run that the scene tests' scripts share: past the first game, PLAY, the first galaxy, BUTTONS,
// and the loading screen waited out.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "frontend/headless/headless_runner.h"

namespace game::testing {

// `prefs` are "pref set ..." lines run before the menu's first step; `inRun` runs once the ship
// can move.
inline std::string intoARun(const std::string& prefs, const std::string& inRun) {
  return "pref set NumberOfGames int 5\n" + prefs +
         "step 2\n"
         "click PlayButton\n"
         "step 1\n"
         "click \"Galaxy: Milky Way\"\n"
         "step 1\n"
         "click ButtonsButton\n"
         "wait 4.1\n" +
         inRun;
}

// What the script printed; a script that fails fails the test.
inline std::string runHeadless(const std::string& text) {
  headless::LaunchOptions options;
  options.memoryStore = true;
  headless::HeadlessRunner runner(options);
  std::istringstream script(text);
  std::ostringstream out, errors;
  EXPECT_EQ(runner.run(script, out, errors), 0) << errors.str();
  return out.str();
}

}  // namespace game::testing
