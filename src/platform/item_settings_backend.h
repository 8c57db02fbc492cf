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
  // Reads the item `name` of `slot`; never fails. A damaged item is copied byte for byte to the
  // first free `<name>.corrupt-<N>` with one warning, and the game goes on with every setting
  // that was still whole. An item that cannot be read, or a damaged one that cannot be kept
  // aside, is left alone for good: an error says so and progress is kept in memory only.
  static std::unique_ptr<ItemSettingsBackend> open(std::unique_ptr<SettingsItemSlot> slot,
                                                   std::string name, Log& log);

  std::map<std::string, Value, std::less<>> loadAll() override;
  bool commit(const std::map<std::string, Value, std::less<>>& changed,
              const std::map<std::string, bool, std::less<>>& deleted, bool deleteAll) override;
  std::string lastError() const override { return lastError_; }

  // True when nothing this copy saves reaches the item (see open); commits then succeed in
  // memory.
  bool inMemoryOnly() const { return inMemoryOnly_; }
  // True once a damaged item has been set aside, at the start or at a later commit.
  bool setAside() const { return setAside_; }

 private:
  struct Found;

  ItemSettingsBackend(std::unique_ptr<SettingsItemSlot> slot, std::string name, Log& log);
  Found readItem();

  std::unique_ptr<SettingsItemSlot> slot_;
  std::string name_;
  Log& log_;
  // What this copy last read or wrote; a commit starts from these when the item has gone.
  SettingsValues values_;
  std::string lastError_;
  bool inMemoryOnly_ = false;
  bool setAside_ = false;
};

}  // namespace vx
