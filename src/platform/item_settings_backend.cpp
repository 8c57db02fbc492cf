#include "platform/item_settings_backend.h"

#include <optional>
#include <utility>

#include "platform/log.h"

namespace vx {

namespace {

// Beyond this many kept copies something keeps damaging the item; it is left alone then.
constexpr int kMostAside = 1000;

// The first `<name>.corrupt-<N>` not yet taken, so that an earlier damaged item is never lost;
// empty when none is free. A name that cannot be read counts as taken.
std::string freeAsideName(SettingsItemSlot& slot, const std::string& name) {
  for (int n = 1; n <= kMostAside; ++n) {
    std::string candidate = name + ".corrupt-" + std::to_string(n);
    const SettingsItemSlot::Reading found = slot.read(candidate);
    if (!found.text && !found.unreadable()) return candidate;
  }
  return {};
}

}  // namespace

// The item as it stands: its settings (none when it is absent), or a failure that forbids
// writing over it.
struct ItemSettingsBackend::Found {
  std::optional<SettingsValues> values;  // nullopt: there is no item
  std::string failure;
};

std::unique_ptr<ItemSettingsBackend> ItemSettingsBackend::open(
    std::unique_ptr<SettingsItemSlot> slot, std::string name, Log& log) {
  std::unique_ptr<ItemSettingsBackend> backend(
      new ItemSettingsBackend(std::move(slot), std::move(name), log));
  Found found = backend->readItem();
  if (found.values) backend->values_ = std::move(*found.values);
  if (!found.failure.empty()) {
    backend->inMemoryOnly_ = true;
    log.error("settings: " + found.failure + "; progress is kept in memory only");
  }
  return backend;
}

ItemSettingsBackend::ItemSettingsBackend(std::unique_ptr<SettingsItemSlot> slot, std::string name,
                                         Log& log)
    : slot_(std::move(slot)), name_(std::move(name)), log_(log) {}

ItemSettingsBackend::Found ItemSettingsBackend::readItem() {
  const SettingsItemSlot::Reading reading = slot_->read(name_);
  if (reading.unreadable())
    return {std::nullopt, "cannot read " + name_ + " (" + reading.error + ")"};
  if (!reading.text) return {};
  std::string problem;
  if (std::optional<SettingsValues> values = decodeSettingsItem(*reading.text, problem)) {
    return {std::move(values), {}};
  }
  SettingsValues salvaged = salvageSettingsItem(*reading.text);
  const std::string aside = freeAsideName(*slot_, name_);
  const bool kept = !aside.empty() && slot_->write(aside, *reading.text);
  if (!kept) {
    return {std::move(salvaged),
            name_ + " is damaged (" + problem + ") and could not be kept aside" +
                (aside.empty() ? "" : " as " + aside + " (" + slot_->lastError() + ")")};
  }
  // The slot can only copy; what was read goes back in its place, so the next read finds a
  // whole item and not the same damage again.
  if (!slot_->write(name_, encodeSettingsItem(salvaged))) {
    return {std::move(salvaged), name_ + " is damaged (" + problem + "); it was kept as " + aside +
                                     " but could not be replaced (" + slot_->lastError() + ")"};
  }
  setAside_ = true;
  log_.warning("settings: " + name_ + " was damaged (" + problem + "); kept it as " + aside +
               " and read the " + std::to_string(salvaged.size()) + " setting(s) still whole");
  return {std::move(salvaged), {}};
}

std::map<std::string, SettingsBackend::Value, std::less<>> ItemSettingsBackend::loadAll() {
  return values_;
}

bool ItemSettingsBackend::commit(const std::map<std::string, Value, std::less<>>& changed,
                                 const std::map<std::string, bool, std::less<>>& deleted,
                                 bool deleteAll) {
  // The changes go onto the item as it is now, so another copy of the game saving to the same
  // item keeps the keys this one did not touch, as it does with the desktop's database.
  Found current;
  if (!inMemoryOnly_ && !deleteAll) current = readItem();
  if (!current.failure.empty()) {
    lastError_ = current.failure;
    return false;
  }
  SettingsValues next = deleteAll        ? SettingsValues()
                        : current.values ? std::move(*current.values)
                                         : values_;
  for (const auto& [key, unused] : deleted) {
    if (auto it = next.find(key); it != next.end()) next.erase(it);
  }
  for (const auto& [key, value] : changed) next.insert_or_assign(key, value);
  if (!inMemoryOnly_ && !slot_->write(name_, encodeSettingsItem(next))) {
    lastError_ = "cannot save " + name_ + ": " + slot_->lastError();
    return false;
  }
  lastError_.clear();
  values_ = std::move(next);
  return true;
}

}  // namespace vx
