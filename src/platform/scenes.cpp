/*
 * Keeps a list of scene entries and at most one pending request. load only records an index,
 * takeRequest later turns it into an entry, and loaded marks that entry as current and counts it.
 */
#include "platform/scenes.h"

namespace vx {

void Scenes::add(int index, std::string name, Builder build) {
  entries_.push_back({index, std::move(name), std::move(build)});
}

const Scenes::Entry* Scenes::byIndex(int index) const {
  for (const Entry& entry : entries_) {
    if (entry.index == index) return &entry;
  }
  return nullptr;
}

bool Scenes::load(int index) {
  if (!byIndex(index)) return false;
  requested_ = index;
  return true;
}

bool Scenes::load(std::string_view name) {
  for (const Entry& entry : entries_) {
    // The name is resolved to its index, so of entries sharing an index the first one added is
    // what loads.
    if (entry.name == name) return load(entry.index);
  }
  return false;
}

bool Scenes::known(std::string_view name) const {
  for (const Entry& entry : entries_) {
    if (entry.name == name) return true;
  }
  return false;
}

const std::string& Scenes::currentName() const {
  static const std::string none;
  const Entry* entry = byIndex(current_);
  return entry ? entry->name : none;
}

// The result points into entries_, so an add that grows the vector invalidates it.
const Scenes::Entry* Scenes::takeRequest() {
  if (!requested_) return nullptr;
  const Entry* entry = byIndex(*requested_);
  requested_.reset();
  return entry;
}

void Scenes::loaded(const Entry& entry) {
  current_ = entry.index;
  ++loads_;
}

}  // namespace vx
