// The console scripts shipped in scripts/ run to the end and show what they promise.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "frontend/headless/headless_runner.h"

namespace headless {
namespace {

// Plays a script from the scripts folder in a fresh runner with an in-memory store and returns its
// output, in which the tests look for key lines. A script that cannot be opened or that ends with
// a nonzero code fails the test here.
std::string runScript(const char* name) {
  const std::filesystem::path path = std::filesystem::path(VX_SCRIPTS_DIR) / name;
  std::ifstream script(path);
  EXPECT_TRUE(script) << path;
  LaunchOptions options;
  options.memoryStore = true;
  HeadlessRunner runner(options);
  std::ostringstream out, errors;
  EXPECT_EQ(runner.run(script, out, errors), 0) << errors.str();
  return out.str();
}

TEST(Scripts, TheFirstFlightTiltsTheShipToTheRightEdge) {
  EXPECT_NE(runScript("demo.vx").find("#Player.position = (150, -300, 35)"), std::string::npos);
}

TEST(Scripts, TheMenuTourPlaysARunAndRestartsTheSameGalaxyThroughTheLoader) {
  const std::string out = runScript("menus.vx");
  // Each text is searched for on its own, so their order is not checked. The last one spans two
  // lines, which must therefore be printed directly after each other.
  for (const char* line :
       {"GalaxyMap.active = true", "UIManager.UIManager.isStarted = true",
        "lowKryptonitePannel.active = true", "MenuKey = 8 (int)", "LoadingCanvas.active = true",
        "ControlPanel.active = true\nUIManager.UIManager.Level_Handler = 0"}) {
    EXPECT_NE(out.find(line), std::string::npos) << line << "\nin:\n" << out;
  }
}

}  // namespace
}  // namespace headless
