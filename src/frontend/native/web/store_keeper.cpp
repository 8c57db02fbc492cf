// The node runner's hold on its data folder. Node gives the runner one thread and no file locks,
// so the store is opened on the folder's text item and saved on the game's own thread every few
// seconds; a second copy on the same folder is not locked out, and each save keeps the keys the
// other copy wrote.
#include "frontend/native/store_keeper.h"

#include "platform/log.h"

namespace vx::native {

StoreKeeper::Opened StoreKeeper::open(const std::filesystem::path& folder, Log& log,
                                      BackgroundWriter::Timing) {
  Opened opened;
  opened.keeper.reset(new StoreKeeper());
  opened.keeper->writer_ = nullptr;  // saves are made by tick, there is no writer to hear from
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
