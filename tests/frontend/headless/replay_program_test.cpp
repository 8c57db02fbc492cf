// The built program with replays: --record writes what a script or the autopilot played,
// --replay prints the session's summary, and --verify's exit code says whether it matched (0),
// drifted (1) or was no replay at all (2).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/deflate.h"
#include "platform/replay_format.h"

namespace headless {
namespace {

// Lives in an unnamed namespace, so it does not clash with the type of the same name in the other
// program test.
struct Outcome {
  int exitCode = -1;
  std::string out;
  std::string errors;
};

// Works in a folder named after the process, under another prefix than the other program test, so
// both can run at once.
class ReplayProgram : public ::testing::Test {
 protected:
  ReplayProgram()
      : dir_(std::filesystem::temp_directory_path() / ("vx_replay_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir_);
  }
  ~ReplayProgram() override { std::filesystem::remove_all(dir_); }

  std::string inside(const std::string& name) const { return (dir_ / name).string(); }

  // The braces fill exit code, output and errors in the order the fields are declared. The output
  // files are reused, so each launch is read before the next one starts.
  Outcome launch(const std::string& args) {
    const std::filesystem::path out = dir_ / "out.txt", errors = dir_ / "err.txt";
    const std::string command = std::string("'") + VX_BINARY + "' " + args + " >'" + out.string() +
                                "' 2>'" + errors.string() + "' </dev/null";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read(out), read(errors)};
  }

  // Replays are raw bytes: binary mode, and iterators that skip nothing, keep each one as it is,
  // which the checksum depends on.
  static std::string read(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }
  static void write(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }

 private:
  std::filesystem::path dir_;
};

TEST_F(ReplayProgram, AnAutoplayRecordedPlaysBackToItsOwnSummary) {
  // The autopilot plays 40 seconds at sixty frames each, 2400 frames in all, and the 40 checks
  // come to one for each second.
  const Outcome played = launch(
      "--headless --memory-store --autoplay --seconds 40 --seed 4 --record " + inside("a.vxr"));
  ASSERT_EQ(played.exitCode, 0) << played.errors;
  const Outcome replayed = launch("--headless --replay " + inside("a.vxr") + " --verify");
  EXPECT_EQ(replayed.exitCode, 0) << replayed.errors;
  EXPECT_NE(replayed.out.find("frames = 2400 (40.0 s)\n"), std::string::npos) << replayed.out;
  EXPECT_NE(replayed.out.find("replay matches (40 checks)\n"), std::string::npos) << replayed.out;
  // The autopilot's totals are the replay's.
  const auto line = [](const std::string& text, const std::string& key) {
    // The newline in front ties the key to the start of a line, so "stars" cannot match the end of
    // a longer key.
    const auto at = text.find("\n" + key + " = ");
    return at == std::string::npos ? std::string()
                                   : text.substr(at + 1, text.find('\n', at + 1) - at);
  };
  EXPECT_EQ(line(replayed.out, "stars"), line(played.out, "stars"));
  EXPECT_EQ(line(replayed.out, "destruction"), line(played.out, "destruction"));
  // Playing it again prints the same, byte for byte.
  EXPECT_EQ(launch("--headless --replay " + inside("a.vxr")).out, replayed.out);
}

TEST_F(ReplayProgram, AScriptIsRecordedWithItsClicksAndTheExitCodesSayWhatTheFileIs) {
  // Steps and waits ask for 4 + 7 x 60 = 424 frames, enough for the fourth state check that is
  // altered below. Pressing and letting go of a button a second apart puts held input into the
  // recording too.
  write(inside("s.vx"),
        "step 2\nclick PlayButton\nstep 1\nclick \"Galaxy: Milky Way\"\nstep 1\n"
        "click ButtonsButton\nwait 5\npointer down LeftButton\nwait 1\npointer up LeftButton\n"
        "wait 1\n");
  const Outcome played = launch("--headless --memory-store --script " + inside("s.vx") +
                                " --record " + inside("s.vxr"));
  ASSERT_EQ(played.exitCode, 0) << played.errors;
  const Outcome matched = launch("--headless --replay " + inside("s.vxr") + " --verify");
  EXPECT_EQ(matched.exitCode, 0) << matched.out << matched.errors;
  EXPECT_NE(matched.out.find("runs = 1\n"), std::string::npos) << matched.out;

  // A changed build: the same input no longer gives the recorded state (a state check altered).
  vx::DecodedReplay decoded = vx::decodeReplay([&] {
    // The text is turned into unsigned bytes, the form the decoder takes.
    const std::string bytes = read(inside("s.vxr"));
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
  }());
  ASSERT_TRUE(decoded.ok());
  // Flips one bit of the fourth check. With a check each second, index 3 belongs to second 4,
  // frame 240, which is where the program must report the difference.
  decoded.replay.checks.at(3).hash ^= 0x40;
  // Encoding again gives the altered replay a matching checksum, so the file itself is sound and
  // the result is drift, exit code 1, and not damage, exit code 2.
  const std::vector<std::uint8_t> drifted = vx::encodeReplay(decoded.replay);
  write(inside("d.vxr"), std::string(drifted.begin(), drifted.end()));
  const Outcome drift = launch("--headless --replay " + inside("d.vxr") + " --verify");
  EXPECT_EQ(drift.exitCode, 1);
  EXPECT_NE(drift.out.find("this replay no longer matches the game: it differs at 4 s (frame 240)"),
            std::string::npos)
      << drift.out;
  // Without --verify the drift is told, and the program still succeeds.
  EXPECT_EQ(launch("--headless --replay " + inside("d.vxr")).exitCode, 0);

  const std::string good = read(inside("s.vxr"));
  struct Bad {
    std::string name, bytes, says;
  };
  // Three ways to be no replay: half the bytes missing, one bit flipped at offset 30 with the
  // length unchanged, and a file of another kind. Each has its own message, so a player learns
  // which it is.
  const std::vector<Bad> bad = {
      {"cut.vxr", good.substr(0, good.size() / 2), "is cut short"},
      {"damaged.vxr", good.substr(0, 30) + char(good[30] ^ 1) + good.substr(31),
       "is damaged (its checksum does not match)"},
      {"foreign.vxr", "#!/bin/sh\necho not a replay\n", "is not a replay of this game"},
  };
  for (const Bad& b : bad) {
    write(inside(b.name), b.bytes);
    const Outcome refused = launch("--headless --replay " + inside(b.name) + " --verify");
    // Code 2 keeps an unreadable file apart from a replay that was played and differed, which a
    // caller of --verify sees as 1. Nothing is printed to standard output, since no session was
    // played.
    EXPECT_EQ(refused.exitCode, 2) << b.name;
    EXPECT_EQ(refused.errors, "vantraxis: " + inside(b.name) + " " + b.says + "\n");
    EXPECT_EQ(refused.out, "");
  }
  const Outcome missing = launch("--headless --replay " + inside("none.vxr") + " --verify");
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_EQ(missing.errors, "vantraxis: " + inside("none.vxr") + " cannot be read\n");
}

// Verifying needs a replay to check, and a replay supplies all the input itself, which leaves no
// room for the autopilot or for a second recording.
TEST_F(ReplayProgram, ReplayOptionsThatCannotGoTogetherAreRefused) {
  EXPECT_EQ(launch("--headless --verify").exitCode, 2);
  EXPECT_EQ(launch("--headless --replay x.vxr --autoplay").exitCode, 2);
  EXPECT_EQ(launch("--headless --replay x.vxr --record y.vxr").exitCode, 2);
}

}  // namespace
}  // namespace headless
