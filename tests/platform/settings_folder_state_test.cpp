// Tests of a data folder that the store cannot write or search: the stored progress is still
// shown when it can be read, nothing readable is ever set aside as damaged, and every dead end
// ends with a message instead of a hang.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/log.h"
#include "platform/settings_store.h"
#include "support/test_folder.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

// Runs `body` in a child process with a player's rights: root may write anywhere, so a root test
// run drops to the unprivileged "nobody" first. The child is killed if it hangs. Returns its exit
// code, -1 after a signal.
int runAsPlayer(const std::function<int()>& body) {
  const pid_t pid = fork();
  if (pid == 0) {
    alarm(10);
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(98);
    _exit(body());
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool anyNameStartsWith(const fs::path& folder, const std::string& prefix) {
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with(prefix)) return true;
  }
  return false;
}

class SettingsFolderState : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = testing::freshTestFolder("vx_folder_state");
    fs::create_directories(folder_);
    // The player's child must reach the folder; the temporary folder's parent lets everyone in.
    fs::permissions(folder_, fs::perms::all);
  }
  void TearDown() override {
    fs::permissions(folder_, fs::perms::owner_all);
    fs::remove_all(folder_);
  }

  void storeProgress() {
    Log log;
    auto store = SettingsStore::openFolder(folder_, log);
    store->setInt("maxScore", 340);
    store->setString("name", "Ada");
    ASSERT_TRUE(store->flush());
  }
  fs::path file() const { return folder_ / "settings.db"; }

  fs::path folder_;
};

TEST_F(SettingsFolderState, AReadOnlyFolderShowsTheStoredProgressAndSaysNothingWillBeSaved) {
  storeProgress();
  ::chmod(file().c_str(), 0444);
  ::chmod(folder_.c_str(), 0555);
  const fs::path folder = folder_;
  const int outcome = runAsPlayer([&folder] {
    Log log;
    auto store = SettingsStore::openFolder(folder, log);
    if (store->getInt("maxScore") != 340) return 1;
    if (store->getString("name", "Guest") != "Ada") return 2;
    if (log.lines().size() != 1 || log.lines()[0].level != LogLevel::Warning) return 3;
    if (!log.contains("nothing will be saved")) return 4;
    // Play goes on in memory without complaints at every flush.
    store->setInt("maxScore", 400);
    if (!store->flush() || store->getInt("maxScore") != 400 || log.lines().size() != 1) return 5;
    return 0;
  });
  EXPECT_EQ(outcome, 0);
  EXPECT_FALSE(anyNameStartsWith(folder_, "settings.db.corrupt"));
  ::chmod(folder_.c_str(), 0755);
  Log log;
  EXPECT_EQ(SettingsStore::openFolder(folder_, log)->getInt("maxScore"), 340);
}

TEST_F(SettingsFolderState, AFolderThatCannotBeSearchedEndsTheOpenWithAClearMessage) {
  storeProgress();
  ::chmod(folder_.c_str(), 0600);
  const fs::path folder = folder_;
  const int outcome = runAsPlayer([&folder] {
    Log log;
    auto store = SettingsStore::openFolder(folder, log);
    if (store->getInt("NumberOfGames", 1) != 1) return 1;
    if (log.lines().empty() || log.lines().back().level != LogLevel::Error) return 2;
    if (!log.contains(folder.string())) return 3;
    store->setInt("maxScore", 1);
    return store->getInt("maxScore") == 1 ? 0 : 4;
  });
  EXPECT_EQ(outcome, 0) << "-1 means it hung and was killed";
  ::chmod(folder_.c_str(), 0755);
  EXPECT_FALSE(anyNameStartsWith(folder_, "settings.db.corrupt"));
}

TEST_F(SettingsFolderState, AFolderInTheWayOfTheJournalNeverSetsTheIntactStoreAside) {
  storeProgress();
  for (const char* journal : {"settings.db-wal"}) {
    SCOPED_TRACE(journal);
    fs::create_directory(folder_ / journal);
    Log log;
    {
      auto store = SettingsStore::openFolder(folder_, log);
      EXPECT_EQ(store->getInt("maxScore"), 340);
      EXPECT_EQ(store->getString("name", "Guest"), "Ada");
    }
    EXPECT_TRUE(log.contains("nothing will be saved"));
    EXPECT_TRUE(log.contains(journal));
    EXPECT_FALSE(anyNameStartsWith(folder_, "settings.db.corrupt"));
    fs::remove(folder_ / journal);
    EXPECT_EQ(SettingsStore::openFolder(folder_, log)->getInt("maxScore"), 340);
  }
}

}  // namespace
}  // namespace vx
