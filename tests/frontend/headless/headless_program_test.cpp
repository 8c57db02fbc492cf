// The built program run headless on a script: its output, its repeatability and its exit codes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>

namespace headless {
namespace {

struct Outcome {
  // Stays -1 when the wait status holds no exit code, so it can never equal an expected 0, 1 or 2.
  int exitCode = -1;
  std::string out;
  std::string errors;
};

// Gives each test an empty folder for its scripts, output and data, and runs the built program in
// it through the shell.
class HeadlessProgram : public ::testing::Test {
 protected:
  // The process number keeps test processes running side by side out of each other's files. Tests
  // within one process use the same path in turn, which works because the destructor clears it.
  HeadlessProgram()
      : dir_(std::filesystem::temp_directory_path() /
             ("vx_headless_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir_);
  }
  ~HeadlessProgram() override { std::filesystem::remove_all(dir_); }

  std::string inside(const std::string& name) const { return (dir_ / name).string(); }
  // Always writes the same file, so a second call replaces the first script; call it again only
  // when the earlier launch has returned. The temporary stream closes at the end of its statement,
  // so the text is on disk before the path is used.
  std::string writeScript(const std::string& text) const {
    const std::string path = inside("script.txt");
    std::ofstream(path) << text;
    return path;
  }

  // Runs the program to its end and collects what it left. The arguments go to the shell as they
  // are, so callers put quotes around paths themselves. Standard input is empty, so a program that
  // reads its script from there ends instead of waiting. Each launch overwrites the two output
  // files, which is why they are read before returning.
  Outcome launch(const std::string& args) {
    const std::filesystem::path out = dir_ / "out.txt", errors = dir_ / "err.txt";
    const std::string command = std::string("'") + VX_BINARY + "' " + args + " >'" + out.string() +
                                "' 2>'" + errors.string() + "' </dev/null";
    const int status = std::system(command.c_str());
    Outcome outcome;
    // The result of system is a wait status, not an exit code, and the code may be taken out only
    // if the process exited normally.
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.out = read(out);
    outcome.errors = read(errors);
    return outcome;
  }

  // A file that cannot be opened reads as empty text.
  static std::string read(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

 private:
  std::filesystem::path dir_;
};

// The first read of the dead flag comes before any step, so it shows the state as the scene loads.
// The steps add up to the frame that time prints: 3, then one second at sixty a second, makes 63.
constexpr const char* kScript =
    "# The start of the game scene, as the console sees it.\n"
    "find #Player\n"
    "find #ManagerUI\n"
    "find #MainCamera\n"
    "get #Player.Player.dead\n"
    "step 3\n"
    "set #Player.Player.ButtonOrTilt true\n"
    "get #Player.Player.ButtonOrTilt\n"
    "get #Player.Player.speed\n"
    "get #Player.position\n"
    "pref set Stars int 5\n"
    "pref get Stars\n"
    "wait 1\n"
    "time\n"
    "texts\n"
    "sounds\n"
    "log\n";

TEST_F(HeadlessProgram, RunsTheGameSceneScriptTheSameWayTwice) {
  const std::string script = writeScript(kScript);
  // The fixed seed makes chance repeat, and the memory store keeps the Stars value set here from
  // reaching the second run, so the two outputs can be compared whole.
  const Outcome first = launch("--headless --memory-store --seed 7 --script '" + script + "'");
  ASSERT_EQ(first.exitCode, 0) << first.errors;
  EXPECT_NE(first.out.find(" tag=Player position="), std::string::npos) << first.out;
  EXPECT_NE(first.out.find("UIManager tag=ManagerUI position="), std::string::npos);
  EXPECT_NE(first.out.find("Main Camera tag=MainCamera position="), std::string::npos);
  EXPECT_NE(first.out.find("#Player.Player.dead = true\n"), std::string::npos);
  EXPECT_NE(first.out.find("#Player.Player.ButtonOrTilt = true\n"), std::string::npos);
  EXPECT_NE(first.out.find("Stars = 5 (int)\n"), std::string::npos);
  EXPECT_NE(first.out.find("frame = 63\n"), std::string::npos);

  const Outcome second = launch("--headless --memory-store --seed 7 --script '" + script + "'");
  EXPECT_EQ(second.exitCode, 0);
  EXPECT_EQ(second.out, first.out);
}

TEST_F(HeadlessProgram, TheScreenOptionSizesAndTurnsTheScreenTheGameIsFramedFor) {
  const std::string script = writeScript("step 2\nget Player/Vehicle.screen\n");
  // The same two sides upright and lying, so the framing is checked for both shapes.
  for (const auto& [size, width, height] :
       {std::tuple{"390x844", 390.0f, 844.0f}, std::tuple{"844x390", 844.0f, 390.0f}}) {
    const Outcome outcome = launch(std::string("--headless --memory-store --screen ") + size +
                                   " --script '" + script + "'");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
    float x = 0, y = 0, radius = 0;
    // A result of 3 means that all three numbers were read; a ship behind the camera would print a
    // word and fail here.
    ASSERT_EQ(
        std::sscanf(outcome.out.c_str(), "Player/Vehicle.screen = (%f, %f, %f)", &x, &y, &radius),
        3)
        << outcome.out;
    EXPECT_NEAR(x, width / 2, 1) << size;
    // As y grows downwards, this puts the ship in the lowest third: below 565 on a screen 844
    // high, below 261 on one 390 high. The next check keeps its centre and half its radius above
    // the lower edge.
    EXPECT_GT(y, 0.67f * height) << size;
    EXPECT_LT(y + radius * 0.5f, height) << size;
  }
}

TEST_F(HeadlessProgram, ABadScriptExitsWithOneAndNamesTheLineOnStandardError) {
  const std::string script =
      writeScript("step 1\nget #Player.Player.noSuchField\necho unreached\n");
  const Outcome outcome = launch("--headless --memory-store --script '" + script + "'");
  EXPECT_EQ(outcome.exitCode, 1);
  // Empty because step prints nothing and the echo after the mistake is never reached.
  EXPECT_EQ(outcome.out, "");
  EXPECT_EQ(outcome.errors.rfind("line 2: ", 0), 0u) << outcome.errors;
}

// Exit code 2 means the command line could not be used, as opposed to 1 for a script that started
// and failed. Asking for help is a success and prints to standard output.
TEST_F(HeadlessProgram, UnknownOptionsExitWithTwoAndHelpPrintsTheUsage) {
  const Outcome unknown = launch("--headless --turbo");
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_NE(unknown.errors.find("unknown option '--turbo'"), std::string::npos);
  const Outcome help = launch("--headless --help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.out.rfind("usage: vantraxis --headless", 0), 0u);
}

TEST_F(HeadlessProgram, AnUnusableScriptOrDataFolderIsOneLineOnStandardErrorAndExitTwo) {
  // One path that exists but is a folder, and one plain file that cannot have a folder created
  // beneath it.
  std::filesystem::create_directories(inside("folder"));
  std::ofstream(inside("plain")) << "not a folder";
  const std::string script = writeScript("echo ran\n");
  // The data folder is checked with a script and with the autopilot alike. /dev/null exists
  // without being a folder, while a path below a plain file fails only on creation, so that
  // message ends with the system's own reason.
  const struct {
    std::string args;
    std::string error;
  } cases[] = {
      {"--headless --memory-store --script '" + inside("folder") + "'",
       "vantraxis: the script " + inside("folder") + " is a folder, not a file\n"},
      {"--headless --data-dir /dev/null --script '" + script + "'",
       "vantraxis: --data-dir: /dev/null is not a folder\n"},
      {"--headless --autoplay --seconds 1 --data-dir /dev/null",
       "vantraxis: --data-dir: /dev/null is not a folder\n"},
      {"--headless --data-dir '" + inside("plain") + "/sub' --script '" + script + "'",
       "vantraxis: --data-dir: cannot create the folder " + inside("plain") +
           "/sub: Not a directory\n"},
  };
  for (const auto& c : cases) {
    const Outcome outcome = launch(c.args);
    EXPECT_EQ(outcome.exitCode, 2) << c.args;
    EXPECT_EQ(outcome.errors, c.error) << c.args;
    // The script would print "ran", so empty output proves that the program gave up before playing
    // any of it.
    EXPECT_EQ(outcome.out, "") << c.args;
  }
}

TEST_F(HeadlessProgram, TheStoreInTheDataFolderKeepsFlushedKeysForTheNextRun) {
  // The test does not create this folder; the first launch has to do so.
  const std::string data = " --data-dir '" + inside("data") + "'";
  const Outcome writer = launch("--headless" + data + " --script '" +
                                writeScript("pref set Stars int 42\npref flush\n") + "'");
  ASSERT_EQ(writer.exitCode, 0) << writer.errors;
  // A new process, so the value can only come from the file that the flush wrote, and it must come
  // back with its type. The script file is rewritten here, after the writer has finished with it.
  const Outcome reader =
      launch("--headless" + data + " --script '" + writeScript("pref get Stars\n") + "'");
  EXPECT_EQ(reader.out, "Stars = 42 (int)\n");
}

}  // namespace
}  // namespace headless
