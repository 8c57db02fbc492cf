// The game's progress against what happens to a running game from outside: a second copy on the
// same data folder, signals that end it, another program holding the database's write lock, and
// SIGKILL at random moments. Each test runs the built game as a child process.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/file.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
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

class StoreDurability : public ::testing::Test {
 protected:
  void SetUp() override { folder_ = vx::testing::freshTestFolder("vx_durability"); }
  void TearDown() override { fs::remove_all(folder_); }

  // What the next start of the game would read, opened as the game opens it.
  std::int32_t storedInt(const std::string& key, std::int32_t fallback = -1) {
    Log log;
    auto store = SettingsStore::openFolder(folder_, log);
    for (const Log::Line& line : log.lines()) ADD_FAILURE() << line.text;
    return store->getInt(key, fallback);
  }

  fs::path folder_;
};

// A console line whose answer shows that the game has run everything sent before it.
std::string answered(const std::string& key) { return key + " = "; }

TEST_F(StoreDurability, ASecondCopyOnTheSameFolderIsTurnedAwayUnlessItKeepsItsStoreInMemory) {
  GameProcess first(folder_);
  ASSERT_TRUE(first.started());
  first.send("pref get ready\n");
  ASSERT_TRUE(first.waitForOutput("ready absent"));

  GameProcess second(folder_);
  second.endInput();
  EXPECT_EQ(second.wait(), 1);
  EXPECT_NE(second.errors().find("in use by another copy"), std::string::npos) << second.errors();

  GameProcess inMemory({}, {"--memory-store"});
  inMemory.send("pref set maxScore int 9\n");
  inMemory.endInput();
  EXPECT_EQ(inMemory.wait(), 0) << inMemory.errors();

  first.send("pref set maxScore int 5\n");
  first.endInput();
  EXPECT_EQ(first.wait(), 0) << first.errors();
  EXPECT_EQ(storedInt("maxScore"), 5);
}

TEST_F(StoreDurability, AKilledCopyLeavesNoLockBehind) {
  {
    GameProcess killed(folder_);
    killed.send("pref get ready\n");
    ASSERT_TRUE(killed.waitForOutput("ready absent"));
    kill(killed.pid(), SIGKILL);
    EXPECT_EQ(killed.wait(), 128 + SIGKILL);
  }
  GameProcess next(folder_);
  next.send("pref set maxScore int 3\n");
  next.endInput();
  EXPECT_EQ(next.wait(), 0) << next.errors();
  EXPECT_EQ(storedInt("maxScore"), 3);
}

TEST_F(StoreDurability, ASignalToEndAfterAPurchaseKeepsThePurchase) {
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(strsignal(signal));
    fs::remove_all(folder_);
    GameProcess game(folder_);
    // Stars from earlier play, then two kryptonites bought in the shop; nothing flushed.
    game.send(
        "pref set maxScore int 1000\n"
        "call UIManager.UIManager.BuyKryptonite\n"
        "pref get Lives\n");
    ASSERT_TRUE(game.waitForOutput("Lives = 2 (int)")) << game.output() << game.errors();
    kill(game.pid(), signal);
    EXPECT_EQ(game.wait(), 128 + signal);
    EXPECT_TRUE(game.exitedNormally()) << "ended by the signal itself";
    EXPECT_EQ(storedInt("Lives"), 2);
    EXPECT_EQ(storedInt("maxScore"), 800);
  }
}

TEST_F(StoreDurability, WhatTheStoreSaysAtStartReachesTheTerminal) {
  fs::create_directories(folder_);
  std::ofstream(folder_ / "settings.db") << std::string(4096, 'Z');
  GameProcess game(folder_);
  game.endInput();
  EXPECT_EQ(game.wait(), 0);
  EXPECT_NE(game.errors().find("was unreadable"), std::string::npos) << game.errors();
}

// Holds the database's write lock, as another program writing to it would.
class WriteLockHolder {
 public:
  explicit WriteLockHolder(const fs::path& file) {
    sqlite3_open(file.string().c_str(), &db_);
    held_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~WriteLockHolder() {
    release();
    sqlite3_close(db_);
  }
  bool held() const { return held_; }
  void release() {
    if (held_) sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    held_ = false;
  }

 private:
  sqlite3* db_ = nullptr;
  bool held_ = false;
};

TEST_F(StoreDurability, FramesRunOnWhileAnotherProgramHoldsTheWriteLockAndTheSaveLandsAfter) {
  GameProcess game(folder_);
  game.send("pref get ready\n");
  ASSERT_TRUE(game.waitForOutput("ready absent"));
  WriteLockHolder other(folder_ / "settings.db");
  ASSERT_TRUE(other.held());

  // The flush cannot reach the file, yet it neither fails nor holds the frames up: a second of
  // play runs while the lock is still held.
  game.send(
      "pref set Lives int 5\n"
      "pref flush\n"
      "step 60\n"
      "pref get Lives\n");
  ASSERT_TRUE(game.waitForOutput(answered("Lives"))) << game.errors();
  EXPECT_EQ(game.errors(), "");
  other.release();

  // Once the lock clears the value lands with no further flush from the game.
  bool landed = false;
  for (int i = 0; i < 200 && !landed; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    landed = storedInt("Lives") == 5;
  }
  EXPECT_TRUE(landed);
  game.endInput();
  EXPECT_EQ(game.wait(), 0) << game.errors();
}

TEST_F(StoreDurability, KillsAtRandomMomentsLoseNothingReportedSavedAndLeaveAReadableStore) {
  constexpr int kKills = 24;
  constexpr int kWritesPerLife = 150;
  std::mt19937 random(20261225);
  std::int32_t saved = -1;
  for (int life = 0; life < kKills; ++life) {
    SCOPED_TRACE(life);
    GameProcess game(folder_);
    std::string script;
    for (int i = 0; i < kWritesPerLife; ++i) {
      const int value = life * kWritesPerLife + i;
      script += "pref set n int " + std::to_string(value) + "\npref set text string v" +
                std::to_string(value) + "\npref sync\npref get n\n";
    }
    game.send(script);
    // Once the writes are going, at a moment of the random generator's choosing.
    ASSERT_TRUE(game.waitForOutput("n = ")) << game.errors();
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<int>(0, 60000)(random)));
    kill(game.pid(), SIGKILL);
    game.wait();
    // The last value the game said was on disk.
    const std::string& out = game.output();
    const std::size_t last = out.rfind("n = ");
    if (last != std::string::npos) saved = std::stoi(out.substr(last + 4));
    Log log;
    auto store = SettingsStore::openFolder(folder_, log);
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
    const std::int32_t n = store->getInt("n", -1);
    EXPECT_GE(n, saved);
    EXPECT_EQ(store->getString("text", "v-1"), "v" + std::to_string(n));
  }
  EXPECT_GT(saved, 0) << "no write was ever reported saved";
}

}  // namespace
}  // namespace vx
