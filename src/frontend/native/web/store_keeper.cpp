// The node runner's hold on its data folder. Without threads there is no background writer, and
// without a lock a second copy is not kept out; the store is one small text file, so the saves
// every few seconds are made on the game's thread, and they are quick.
#include "frontend/native/store_keeper.h"

#include <utility>

#include "platform/log.h"

namespace vx::native {

StoreKeeper::Opened StoreKeeper::open(const std::filesystem::path& folder, Log& log,
                                      BackgroundWriter::Timing) {
  Opened opened;
  opened.store = SettingsStore::openFolder(folder, log);
  std::unique_ptr<StoreKeeper> keeper(new StoreKeeper());
  keeper->writer_ = nullptr;  // no thread to write on: the store writes as it flushes
  opened.keeper = std::move(keeper);
  return opened;
}

void StoreKeeper::tick(SettingsStore& store, Log&, Clock::time_point now) {
  if (store.dirty() && now - lastSave_ >= kSaveEvery) {
    store.flush();
    lastSave_ = now;
  }
}

}  // namespace vx::native
