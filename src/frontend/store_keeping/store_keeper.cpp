/*
 * Opening goes in a fixed order: create the folder, lock it, open the database, then put a
 * background writer between database and store. Each step that fails short of another copy holding
 * the lock still yields a usable store. The per-frame tick then flushes changes and turns the
 * writer's news into log lines and the notice.
 */
#include "frontend/store_keeping/store_keeper.h"

#include <system_error>
#include <utility>

#include "platform/log.h"
#include "platform/sqlite_settings_backend.h"

namespace vx::store_keeping {
namespace {

constexpr const char* kNotSavedNotice = "Progress is not being saved";

}  // namespace

StoreKeeper::Opened StoreKeeper::open(const std::filesystem::path& folder, Log& log,
                                      BackgroundWriter::Timing timing) {
  Opened opened;
  std::unique_ptr<StoreKeeper> keeper(new StoreKeeper());
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    // The store says why and keeps the progress in memory.
    opened.store = SettingsStore::openFolder(folder, log);
    keeper->notice_ = kNotSavedNotice;
    opened.keeper = std::move(keeper);
    return opened;
  }
  DataFolderLock::Attempt lock = DataFolderLock::acquire(folder);
  if (lock.outcome == DataFolderLock::Outcome::InUse) {
    // Keeper and store both stay null here, so callers must check before using either.
    opened.inUse = lock.message;
    return opened;
  }
  // A lock that cannot be had is only a warning, and the game goes on without one.
  if (!lock.lock) log.warning("settings: " + lock.message);
  keeper->lock_ = std::move(lock.lock);

  std::unique_ptr<SqliteSettingsBackend> file =
      SqliteSettingsBackend::open(folder / "settings.db", log);
  if (!file || file->readOnly()) {
    keeper->notice_ = kNotSavedNotice;
    opened.store = std::make_unique<SettingsStore>(std::move(file), &log);
  } else {
    // The writer thread reports refusals through the news, never into a log the game reads.
    file->setLog(nullptr);
    auto writer = std::make_unique<BackgroundWriter>(std::move(file), timing);
    // The raw pointer is taken before the store receives ownership, so tick must not run once that
    // store is gone.
    keeper->writer_ = writer.get();
    opened.store = std::make_unique<SettingsStore>(std::move(writer), &log);
  }
  opened.keeper = std::move(keeper);
  return opened;
}

void StoreKeeper::tick(SettingsStore& store, Log& log, Clock::time_point now) {
  // The interval counts from the last flush, not from the change: one made 10 s after it is
  // flushed on the next tick, one made 1 s after it waits 2 s more.
  if (store.dirty() && now - lastSave_ >= kSaveEvery) {
    store.flush();
    lastSave_ = now;
  }
  if (!writer_) return;
  BackgroundWriter::News news = writer_->takeNews();
  // Failure is handled before recovery, so when both arrived since the last tick the notice ends
  // up empty.
  if (news.lastingFailure) {
    log.error("settings: cannot save the progress (" + *news.lastingFailure +
              "); still trying, but what is played now may be lost");
    notice_ = kNotSavedNotice;
  }
  if (news.savingAgain) {
    log.info("settings: saving again");
    notice_.clear();
  }
}

}  // namespace vx::store_keeping
