// Signals that end the headless game while it waits for its next script line, on inputs that
// stay open with nothing to read (a named pipe, a terminal), and while the autopilot plays.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "frontend/store_keeping/game_process.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "support/test_folder.h"

namespace vx {
namespace {

namespace fs = std::filesystem;
using testing::GameProcess;
using namespace std::chrono_literals;

// Far longer than the game needs to end once signalled; a game still waiting on its input would
// never end at all.
constexpr auto kEnds = 5s;

// The writing end of a script input that stays open: a named pipe, or a terminal's master side.
struct OpenInput {
  std::string path;  // what the game is given as --script
  int writer = -1;
  ~OpenInput() {
    if (writer >= 0) close(writer);
  }
};

class SignalEnding : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { folder_ = vx::testing::freshTestFolder("vx_signal_ending"); }
  void TearDown() override { fs::remove_all(folder_); }

  // Starts the game reading its script from a kind of input that never ends by itself.
  std::unique_ptr<GameProcess> start(OpenInput& input) {
    fs::create_directories(folder_);
    if (std::string(GetParam()) == "a named pipe") {
      input.path = (folder_ / "script.fifo").string();
      if (mkfifo(input.path.c_str(), 0600) != 0) return nullptr;
      auto game = std::make_unique<GameProcess>(folder_ / "data",
                                                std::vector<std::string>{"--script", input.path});
      input.writer = open(input.path.c_str(), O_WRONLY | O_CLOEXEC);  // once the game reads it
      return game;
    }
    input.writer = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (input.writer < 0 || grantpt(input.writer) != 0 || unlockpt(input.writer) != 0)
      return nullptr;
    input.path = ptsname(input.writer);
    return std::make_unique<GameProcess>(folder_ / "data",
                                         std::vector<std::string>{"--script", input.path});
  }

  fs::path folder_;
};

TEST_P(SignalEnding, ASignalEndsTheGameWaitingForItsNextLineAndTheProgressIsSaved) {
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    fs::remove_all(folder_);
    OpenInput input;
    std::unique_ptr<GameProcess> game = start(input);
    ASSERT_TRUE(game && game->started() && input.writer >= 0);
    const std::string lines = "pref set Lives int 3\npref get Lives\n";
    ASSERT_EQ(write(input.writer, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
    ASSERT_TRUE(game->waitForOutput("Lives = 3 (int)")) << game->output() << game->errors();
    kill(game->pid(), signal);
    const std::optional<int> code = game->waitWithin(kEnds);
    ASSERT_TRUE(code) << "still waiting for a line";
    EXPECT_EQ(*code, 128 + signal);
    EXPECT_TRUE(game->exitedNormally()) << "ended by the signal itself";
    Log log;
    EXPECT_EQ(SettingsStore::openFolder(folder_ / "data", log)->getInt("Lives"), 3);
  }
}

INSTANTIATE_TEST_SUITE_P(Inputs, SignalEnding, ::testing::Values("a named pipe", "a terminal"));

TEST(AutoplayEnding, TheSummaryAfterASignalCountsTheSecondsPlayedNotThoseAskedFor) {
  GameProcess game({}, {"--memory-store", "--autoplay", "--seconds", "360000"});
  ASSERT_TRUE(game.started());
  std::this_thread::sleep_for(500ms);
  kill(game.pid(), SIGTERM);
  const std::optional<int> code = game.waitWithin(kEnds);
  ASSERT_TRUE(code);
  EXPECT_EQ(*code, 128 + SIGTERM);
  const std::string& out = game.output();
  const std::size_t at = out.find("autoplay: ");
  ASSERT_NE(at, std::string::npos) << out;
  const double seconds = std::strtod(out.c_str() + at + 10, nullptr);
  EXPECT_GT(seconds, 0) << out;
  EXPECT_LT(seconds, 360000) << out;
  EXPECT_NE(out.find(" s, seed "), std::string::npos) << out;
}

}  // namespace
}  // namespace vx
