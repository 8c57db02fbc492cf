#include "platform/item_settings_backend.h"

#include <optional>
#include <utility>

#include "platform/log.h"

namespace vx {

namespace {

// The first `<name>.corrupt-<N>` not yet taken, so that an earlier damaged item is never lost.
std::string freeAsideName(SettingsItemSlot& slot, const std::string& name) {
  for (int n = 1;; ++n) {
    std::string candidate = name + ".corrupt-" + std::to_string(n);
    if (!slot.read(candidate)) return candidate;
  }
}

}  // namespace

std::unique_ptr<ItemSettingsBackend> ItemSettingsBackend::open(
    std::unique_ptr<SettingsItemSlot> slot, std::string name, Log& log) {
  const std::optional<std::string> text = slot->read(name);
  SettingsValues values;
  if (text) {
    std::string problem;
    if (std::optional<SettingsValues> decoded = decodeSettingsItem(*text, problem)) {
      values = std::move(*decoded);
    } else {
      const std::string aside = freeAsideName(*slot, name);
      if (!slot->write(aside, *text)) {
        log.error("settings: " + name + " is unreadable (" + problem +
                  ") and could not be kept as " + aside + "; progress is kept in memory only");
        return nullptr;
      }
      log.warning("settings: " + name + " was unreadable (" + problem + "); kept it as " + aside +
                  " and started from defaults");
    }
  }
  return std::unique_ptr<ItemSettingsBackend>(
      new ItemSettingsBackend(std::move(slot), std::move(name), log, std::move(values)));
}

ItemSettingsBackend::ItemSettingsBackend(std::unique_ptr<SettingsItemSlot> slot, std::string name,
                                         Log& log, SettingsValues values)
    : slot_(std::move(slot)), name_(std::move(name)), log_(log), values_(std::move(values)) {}

std::map<std::string, SettingsBackend::Value, std::less<>> ItemSettingsBackend::loadAll() {
  return values_;
}

bool ItemSettingsBackend::commit(const std::map<std::string, Value, std::less<>>& changed,
                                 const std::map<std::string, bool, std::less<>>& deleted,
                                 bool deleteAll) {
  SettingsValues next = deleteAll ? SettingsValues() : values_;
  for (const auto& [key, unused] : deleted) {
    if (auto it = next.find(key); it != next.end()) next.erase(it);
  }
  for (const auto& [key, value] : changed) next.insert_or_assign(key, value);
  if (!slot_->write(name_, encodeSettingsItem(next))) {
    log_.error("settings: cannot save " + name_);
    return false;
  }
  values_ = std::move(next);
  return true;
}

}  // namespace vx
