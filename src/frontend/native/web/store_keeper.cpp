// The keeper where the game runs without threads, file locks or SQLite (node): the platform's
// own folder medium, written on the game's thread when the store flushes, and changed values
// saved every few seconds as natively.
#include "frontend/native/store_keeper.h"

#include <utility>

namespace vx::native {

StoreKeeper::Opened StoreKeeper::open(const std::filesystem::path& folder, Log& log,
                                      BackgroundWriter::Timing) {
  Opened opened;
  opened.keeper.reset(new StoreKeeper());
  opened.store = SettingsStore::openFolder(folder, log);
  return opened;
}

void StoreKeeper::tick(SettingsStore& store, Log&, Clock::time_point now) {
  if (store.dirty() && now - lastSave_ >= kSaveEvery) {
    store.flush();
    lastSave_ = now;
  }
}

}  // namespace vx::native
