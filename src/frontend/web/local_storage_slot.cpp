#include "frontend/web/local_storage_slot.h"

#include "frontend/web/local_storage.h"
#include "frontend/web/tab_claim.h"

namespace vx::web {

vx::SettingsItemSlot::Reading LocalStorageSlot::read(std::string_view name) {
  ItemReading reading = readItem(name);
  return {std::move(reading.text), std::move(reading.error)};
}

bool LocalStorageSlot::write(std::string_view name, std::string_view text) {
  // Reported as written: the store would otherwise try again at every flush and warn each time,
  // while the page has already told the player once.
  if (laterTab()) return true;
  lastError_ = writeItem(name, text);
  return lastError_.empty();
}

}  // namespace vx::web
