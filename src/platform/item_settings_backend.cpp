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

// The item's values as it stands: nullopt when it is absent, or damaged and moved aside (set
// `ok` false when it could not be moved, leaving it for nobody to overwrite).
std::optional<SettingsValues> readItem(SettingsItemSlot& slot, const std::string& name, Log& log,
                                       bool& ok) {
  ok = true;
  const std::optional<std::string> text = slot.read(name);
  if (!text) return std::nullopt;
  std::string problem;
  std::optional<SettingsValues> values = decodeSettingsItem(*text, problem);
  if (values) return values;
  const std::string aside = freeAsideName(slot, name);
  // The slot can only copy; an empty item over the damaged one keeps the next read from finding
  // the same damage again.
  const bool kept = slot.write(aside, *text);
  if (!kept || !slot.write(name, encodeSettingsItem({}))) {
    log.error("settings: " + name + " is unreadable (" + problem + ") and could not be " +
              (kept ? "replaced after keeping it as " : "kept as ") + aside +
              "; progress is kept in memory only");
    ok = false;
    return std::nullopt;
  }
  log.warning("settings: " + name + " was unreadable (" + problem + "); kept it as " + aside +
              " and started from defaults");
  return std::nullopt;
}

}  // namespace

std::unique_ptr<ItemSettingsBackend> ItemSettingsBackend::open(
    std::unique_ptr<SettingsItemSlot> slot, std::string name, Log& log) {
  bool ok = true;
  std::optional<SettingsValues> values = readItem(*slot, name, log, ok);
  if (!ok) return nullptr;
  return std::unique_ptr<ItemSettingsBackend>(new ItemSettingsBackend(
      std::move(slot), std::move(name), log, values ? std::move(*values) : SettingsValues()));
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
  // The changes go onto the item as it is now, so another copy of the game saving to the same
  // item keeps the keys this one did not touch, as it does with the desktop's database.
  bool ok = true;
  std::optional<SettingsValues> current =
      deleteAll ? SettingsValues() : readItem(*slot_, name_, log_, ok);
  if (!ok) return false;
  SettingsValues next = current ? std::move(*current) : values_;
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
