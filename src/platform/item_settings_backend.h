// The settings store's medium where there is no database: one text item holding every key with
// its type, rewritten whole on each commit, so a commit lands entirely or not at all. A commit
// applies its changes to the item as it stands, so two copies of the game sharing the item keep
// each other's keys.
#pragma once

#include <memory>
#include <string>

#include "platform/settings_item_codec.h"
#include "platform/settings_item_slot.h"
#include "platform/settings_store.h"

namespace vx {

class Log;

class ItemSettingsBackend final : public SettingsBackend {
 public:
  // Reads the item `name` of `slot`. A damaged item is copied aside to the first free
  // `<name>.corrupt-<N>` with one warning and the game starts from defaults; when it cannot be
  // kept aside it is left alone and nothing is saved over it (an error says so).
  static std::unique_ptr<ItemSettingsBackend> open(std::unique_ptr<SettingsItemSlot> slot,
                                                   std::string name, Log& log);

  std::map<std::string, Value, std::less<>> loadAll() override;
  bool commit(const std::map<std::string, Value, std::less<>>& changed,
              const std::map<std::string, bool, std::less<>>& deleted, bool deleteAll) override;

 private:
  ItemSettingsBackend(std::unique_ptr<SettingsItemSlot> slot, std::string name, Log& log,
                      SettingsValues values);

  std::unique_ptr<SettingsItemSlot> slot_;
  std::string name_;
  Log& log_;
  // What this copy last read or wrote; a commit starts from these when the item has gone.
  SettingsValues values_;
};

}  // namespace vx
