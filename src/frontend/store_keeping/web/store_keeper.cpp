// The keeper where the game runs without threads or SQLite (node): the folder's lock file, the
// platform's own folder medium written on the game's thread when the store flushes, and changed
// values saved every few seconds as natively. A save that keeps failing is tried less often, so
// its complaint does not fill the terminal.
#include "frontend/store_keeping/store_keeper.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "platform/log.h"

namespace vx::store_keeping {
namespace {

constexpr const char* kNotSavedNotice = "Progress is not being saved";
constexpr StoreKeeper::Clock::duration kLongestRetry = std::chrono::seconds(60);

}  // namespace

StoreKeeper::Opened StoreKeeper::open(const std::filesystem::path& folder, Log& log,
                                      BackgroundWriter::Timing) {
  Opened opened;
  std::unique_ptr<StoreKeeper> keeper(new StoreKeeper());
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (!ec) {
    DataFolderLock::Attempt lock = DataFolderLock::acquire(folder);
    if (lock.outcome == DataFolderLock::Outcome::InUse) {
      opened.inUse = lock.message;
      return opened;
    }
    if (!lock.lock) log.warning("settings: " + lock.message);
    keeper->lock_ = std::move(lock.lock);
  }
  opened.store = SettingsStore::openFolder(folder, log);
  opened.keeper = std::move(keeper);
  return opened;
}

void StoreKeeper::tick(SettingsStore& store, Log&, Clock::time_point now) {
  if (!store.dirty()) return;
  if (now - lastSave_ < retryDelay_) return;
  lastSave_ = now;
  if (store.flush()) {
    retryDelay_ = kSaveEvery;
    notice_.clear();
  } else {
    retryDelay_ = std::min<Clock::duration>(retryDelay_ * 2, kLongestRetry);
    notice_ = kNotSavedNotice;
  }
}

}  // namespace vx::store_keeping
