// Tests of saving off the frame: a flush never waits for the medium, refused writes are merged
// and retried until they land, a lasting refusal is reported once, and the keeper turns that
// into a log line and a notice for the window.
#include "frontend/store_keeping/background_writer.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "frontend/store_keeping/store_keeper.h"
#include "platform/log.h"

namespace vx::store_keeping {
namespace {

using namespace std::chrono_literals;
using Values = SettingsBackend::Values;

// A medium that applies commits to a map, refuses while told to, and can hold a commit until
// released, as a disk or a lock held elsewhere would.
class Medium : public SettingsBackend {
 public:
  // The medium itself is given away to the writer, so the test keeps hold of its state through
  // this. Commits come from another thread: once a writer exists, take the mutex before touching a
  // field.
  struct Shared {
    std::mutex mutex;
    std::condition_variable changed;
    Values stored;
    bool refuse = false;
    bool hold = false;
    bool entered = false;  // a held commit has begun
    // True if the hold was lifted while the commit waited, false if the wait ran out after 10
    // seconds.
    bool heldCommitSawRelease = false;
    int commits = 0;
  };
  explicit Medium(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}
  Values loadAll() override { return {}; }
  // Deletions go first and changes last, so a key found in both would end with its new value. A
  // refused commit is counted but leaves the stored values as they were.
  bool commit(const Values& changed, const std::map<std::string, bool, std::less<>>& deleted,
              bool deleteAll) override {
    std::unique_lock<std::mutex> lock(shared_->mutex);
    if (shared_->hold) {
      shared_->entered = true;
      shared_->changed.notify_all();
      // Waiting gives up the mutex, which lets the test take it to see entered and clear hold.
      shared_->heldCommitSawRelease =
          shared_->changed.wait_for(lock, 10s, [this] { return !shared_->hold; });
    }
    ++shared_->commits;
    if (shared_->refuse) return false;
    if (deleteAll) shared_->stored.clear();
    for (const auto& entry : deleted) shared_->stored.erase(entry.first);
    for (const auto& [key, value] : changed) shared_->stored[key] = value;
    return true;
  }
  std::string lastError() const override { return "disk says no"; }

 private:
  std::shared_ptr<Shared> shared_;
};

int commitsSoFar(Medium::Shared& shared) {
  std::lock_guard<std::mutex> lock(shared.mutex);
  return shared.commits;
}

// Retries 5 to 20 ms apart leave room for several refusals before the 60 ms after which a failure
// counts as lasting.
BackgroundWriter::Timing quick() {
  BackgroundWriter::Timing timing;
  timing.firstRetry = 5ms;
  timing.longestRetry = 20ms;
  timing.lastingAfter = 60ms;
  timing.finalWait = 2s;
  return timing;
}

// Polls for about 10 seconds, with one last try at the end. The condition may have effects of its
// own, such as taking news or ticking the keeper; it is not called again once it has been true.
template <class Condition>
bool eventually(Condition condition) {
  for (int i = 0; i < 1000; ++i) {
    if (condition()) return true;
    std::this_thread::sleep_for(10ms);
  }
  return condition();
}

TEST(BackgroundWriter, AFlushReturnsWhileTheMediumIsStillBusyWithIt) {
  auto shared = std::make_shared<Medium::Shared>();
  // Set before the writer exists, so no commit can slip past the hold.
  shared->hold = true;
  auto writer = std::make_unique<BackgroundWriter>(std::make_unique<Medium>(shared), quick());
  // The store takes over the writer below; this reference stays good for as long as the store
  // keeps it.
  BackgroundWriter& handle = *writer;
  SettingsStore store(std::move(writer));
  store.setInt("maxScore", 10);
  EXPECT_TRUE(store.flush());
  // Not dirty means the values were handed to the writer, not that they are stored: the medium is
  // still holding the commit.
  EXPECT_FALSE(store.dirty());
  {
    std::unique_lock<std::mutex> lock(shared->mutex);
    // Waits until the commit has begun before lifting the hold, so it is certain that the flush
    // returned first or the commit timed out.
    ASSERT_TRUE(shared->changed.wait_for(lock, 10s, [&] { return shared->entered; }));
    shared->hold = false;
  }
  shared->changed.notify_all();
  ASSERT_TRUE(handle.waitUntilWritten(10s));
  std::lock_guard<std::mutex> lock(shared->mutex);
  EXPECT_TRUE(shared->heldCommitSawRelease) << "the flush waited for the medium";
  EXPECT_EQ(std::get<std::int32_t>(shared->stored.at("maxScore")), 10);
}

TEST(BackgroundWriter, RefusedWritesAreMergedWithLaterOnesAndLandWhenTheMediumAcceptsAgain) {
  auto shared = std::make_shared<Medium::Shared>();
  // Already stored, so that the deletion below has something to remove.
  shared->stored["gone"] = 1;
  shared->refuse = true;
  auto writer = std::make_unique<BackgroundWriter>(std::make_unique<Medium>(shared), quick());
  BackgroundWriter& handle = *writer;
  SettingsStore store(std::move(writer));
  store.setInt("maxScore", 1);
  store.setInt("Lives", 2);
  store.flush();
  // A second commit from a single flush shows that the writer retries by itself.
  EXPECT_TRUE(eventually([&] { return commitsSoFar(*shared) >= 2; }));
  store.setInt("maxScore", 3);
  store.deleteKey("Lives");
  // Set and then deleted while earlier writes are still refused: the later act must win in the
  // merge, as it must for Lives, which was set before the first flush.
  store.setString("gone", "x");
  store.deleteKey("gone");
  store.flush();
  EXPECT_FALSE(handle.waitUntilWritten(50ms));
  {
    std::lock_guard<std::mutex> lock(shared->mutex);
    shared->refuse = false;
  }
  ASSERT_TRUE(handle.waitUntilWritten(10s));
  std::lock_guard<std::mutex> lock(shared->mutex);
  ASSERT_EQ(shared->stored.size(), 1u);
  EXPECT_EQ(std::get<std::int32_t>(shared->stored.at("maxScore")), 3);
}

TEST(BackgroundWriter, ALastingRefusalIsReportedOnceAndItsEndToo) {
  auto shared = std::make_shared<Medium::Shared>();
  shared->refuse = true;
  BackgroundWriter writer(std::make_unique<Medium>(shared), quick());
  writer.commit({{"maxScore", 5}}, {}, false);
  BackgroundWriter::News news;
  // Taking the news also uses it up, so the condition keeps the copy that held the failure for the
  // check below.
  ASSERT_TRUE(eventually([&] { return (news = writer.takeNews()).lastingFailure.has_value(); }));
  EXPECT_EQ(*news.lastingFailure, "disk says no");
  // More refusals and more writes say nothing new.
  writer.commit({{"Lives", 1}}, {}, false);
  // Counts from here so that at least four more refusals have happened before the news is read
  // again.
  const int seen = commitsSoFar(*shared);
  EXPECT_TRUE(eventually([&] { return commitsSoFar(*shared) > seen + 3; }));
  news = writer.takeNews();
  EXPECT_FALSE(news.lastingFailure);
  EXPECT_FALSE(news.savingAgain);
  {
    std::lock_guard<std::mutex> lock(shared->mutex);
    shared->refuse = false;
  }
  ASSERT_TRUE(writer.waitUntilWritten(10s));
  EXPECT_TRUE(writer.takeNews().savingAgain);
}

TEST(BackgroundWriter, TheEndOfTheGameWaitsForTheLastValues) {
  auto shared = std::make_shared<Medium::Shared>();
  shared->refuse = true;
  {
    BackgroundWriter writer(std::make_unique<Medium>(shared), quick());
    writer.commit({{"maxScore", 7}}, {}, false);
    EXPECT_TRUE(eventually([&] { return commitsSoFar(*shared) >= 2; }));
    // Declared after the writer, so it is released before the writer is destroyed. In the other
    // order the writer's last commit would wait for a mutex this thread still held.
    std::lock_guard<std::mutex> lock(shared->mutex);
    shared->refuse = false;
  }
  std::lock_guard<std::mutex> lock(shared->mutex);
  EXPECT_EQ(std::get<std::int32_t>(shared->stored.at("maxScore")), 7);
}

TEST(StoreKeeper, SavingBlockedForLongIsLoggedOnceWithANoticeThatClearsWhenSavingWorksAgain) {
  namespace fs = std::filesystem;
  // The process number keeps test runs going on at the same time out of each other's folders.
  const fs::path folder = fs::temp_directory_path() / ("vx_keeper_" + std::to_string(getpid()));
  fs::remove_all(folder);
  Log log;
  {
    // The inner block closes the keeper and the store before the folder is opened again to read
    // what was saved.
    StoreKeeper::Opened opened = StoreKeeper::open(folder, log, quick());
    ASSERT_TRUE(opened.keeper && opened.store);
    StoreKeeper& keeper = *opened.keeper;
    SettingsStore& store = *opened.store;
    store.setLog(&log);
    EXPECT_EQ(keeper.notice(), "");

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "settings.db").c_str(), &other), SQLITE_OK);
    // Takes SQLite's write lock on a second connection, so the store's writes are refused until
    // the COMMIT below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store.setInt("maxScore", 42);
    store.flush();
    EXPECT_TRUE(eventually([&] {
      // The writer's news reaches the log and the notice through tick, so each poll has to call
      // it.
      keeper.tick(store, log);
      return !keeper.notice().empty();
    }));
    const auto errors = [&] {
      int count = 0;
      for (const Log::Line& line : log.lines()) count += line.level == LogLevel::Error;
      return count;
    };
    EXPECT_EQ(errors(), 1);
    EXPECT_TRUE(log.contains("cannot save the progress"));
    // Goes on for at least 200 ms, well past the 60 ms limit, so a repeated report would show in
    // the count.
    for (int i = 0; i < 20; ++i) {
      std::this_thread::sleep_for(10ms);
      keeper.tick(store, log);
    }
    EXPECT_EQ(errors(), 1);

    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(eventually([&] {
      keeper.tick(store, log);
      return keeper.notice().empty();
    }));
  }
  Log reopened;
  EXPECT_EQ(SettingsStore::openFolder(folder, reopened)->getInt("maxScore"), 42);
  fs::remove_all(folder);
}

TEST(StoreKeeper, ChangedValuesAreSavedEveryFewSecondsWithoutAFlushFromTheGame) {
  namespace fs = std::filesystem;
  const fs::path folder =
      fs::temp_directory_path() / ("vx_keeper_periodic_" + std::to_string(getpid()));
  fs::remove_all(folder);
  Log log;
  StoreKeeper::Opened opened = StoreKeeper::open(folder, log, quick());
  ASSERT_TRUE(opened.keeper && opened.store);
  const auto start = StoreKeeper::Clock::now();
  opened.store->setInt("maxScore", 8);
  // The time is passed in, so the test can jump ahead by kSaveEvery without sleeping. The first
  // tick must not save yet.
  opened.keeper->tick(*opened.store, log, start);
  EXPECT_TRUE(opened.store->dirty());
  opened.keeper->tick(*opened.store, log, start + StoreKeeper::kSaveEvery);
  EXPECT_FALSE(opened.store->dirty());
  // The tick only handed the value to the writer; this waits until it is stored, so the second
  // reader can find it.
  EXPECT_TRUE(opened.store->flushAndWait(10s));
  Log reader;
  EXPECT_EQ(SettingsStore::openFolder(folder, reader)->getInt("maxScore"), 8);
  // Lets go of the keeper and the store before their folder is removed.
  opened = {};
  fs::remove_all(folder);
}

}  // namespace
}  // namespace vx::store_keeping
