#include "frontend/web/page_store.h"

#include "frontend/web/local_storage_slot.h"
#include "platform/item_settings_backend.h"
#include "platform/log.h"

namespace vx::web {

std::unique_ptr<vx::SettingsStore> openPageStore(vx::Log& log) {
  auto backend =
      vx::ItemSettingsBackend::open(std::make_unique<LocalStorageSlot>(), kSettingsItem, log);
  // No usable item (the backend has said why): the game plays on, keeping progress in memory.
  if (!backend) return vx::SettingsStore::inMemory();
  return std::make_unique<vx::SettingsStore>(std::move(backend), &log);
}

}  // namespace vx::web
