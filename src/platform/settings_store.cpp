// The settings store: an in-memory map that answers every read, and the bookkeeping of what changed
// so that a flush writes only that.
#include "platform/settings_store.h"

#include <cstdlib>
#include <system_error>
#include <utility>

#include "platform/folder_settings_backend.h"
#include "platform/log.h"

namespace vx {

namespace {

// Keeps nothing: for tests, benchmarks, and the fallback when no file can hold the settings.
class MemoryBackend final : public SettingsBackend {
 public:
  std::map<std::string, Value, std::less<>> loadAll() override { return {}; }
  // Reports success, so the store clears its pending changes as it would after a real write.
  bool commit(const std::map<std::string, Value, std::less<>>&,
              const std::map<std::string, bool, std::less<>>&, bool) override {
    return true;
  }
};

// XDG paths must be absolute; a relative one is ignored rather than resolved against whatever
// the working directory happens to be.
std::filesystem::path absoluteEnv(const char* name) {
  const char* value = std::getenv(name);
  // Unset, empty and relative values all come back as an empty path, which is what defaultFolder
  // tests for.
  if (value == nullptr || *value == '\0') return {};
  std::filesystem::path path(value);
  return path.is_absolute() ? path : std::filesystem::path();
}

}  // namespace

std::unique_ptr<SettingsStore> SettingsStore::inMemory() {
  return std::make_unique<SettingsStore>(std::make_unique<MemoryBackend>());
}

// Gives a usable store even when the folder cannot be created or no backend opens: it then falls
// back to memory, and settings last only as long as the store. The log is kept by address and must
// outlive the store.
std::unique_ptr<SettingsStore> SettingsStore::openFolder(const std::filesystem::path& folder,
                                                         Log& log) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  std::unique_ptr<SettingsBackend> backend;
  if (ec) {
    log.error("settings: cannot create the folder " + folder.string() + " (" + ec.message() +
              "); progress is kept in memory only");
  } else {
    backend = openFolderSettingsBackend(folder, log);
  }
  if (!backend) backend = std::make_unique<MemoryBackend>();
  return std::make_unique<SettingsStore>(std::move(backend), &log);
}

// XDG_DATA_HOME=/data gives /data/vantraxis. Without it, HOME=/home/user gives
// /home/user/.local/share/vantraxis, and with neither the result is ./vantraxis.
std::filesystem::path SettingsStore::defaultFolder() {
  std::filesystem::path data = absoluteEnv("XDG_DATA_HOME");
  if (data.empty()) {
    std::filesystem::path home = absoluteEnv("HOME");
    // Without a home the working directory is the only place left that is likely writable.
    data = home.empty() ? std::filesystem::path(".") : home / ".local" / "share";
  }
  return data / "vantraxis";
}

// A null backend is replaced by the memory one, so later calls can use backend_ unchecked. Members
// initialise in declaration order, so backend_ must be declared before values_, which loads
// through it. log may be null.
SettingsStore::SettingsStore(std::unique_ptr<SettingsBackend> backend, Log* log)
    : backend_(backend ? std::move(backend) : std::make_unique<MemoryBackend>()),
      log_(log),
      values_(backend_->loadAll()) {}

// Last chance to write pending changes; the result is dropped, so a failure here shows only in the
// log, if there is one.
SettingsStore::~SettingsStore() { flush(); }

std::int32_t SettingsStore::getInt(std::string_view key, std::int32_t fallback) const {
  const Value* value = find(key);
  // Types are not converted: a key stored as a float reads here as the fallback, just as a missing
  // key does. The other getters follow the same rule.
  const std::int32_t* stored = value ? std::get_if<std::int32_t>(value) : nullptr;
  return stored ? *stored : fallback;
}

float SettingsStore::getFloat(std::string_view key, float fallback) const {
  const Value* value = find(key);
  const float* stored = value ? std::get_if<float>(value) : nullptr;
  return stored ? *stored : fallback;
}

std::string SettingsStore::getString(std::string_view key, std::string_view fallback) const {
  const Value* value = find(key);
  const std::string* stored = value ? std::get_if<std::string>(value) : nullptr;
  return stored ? *stored : std::string(fallback);
}

const SettingsStore::Value* SettingsStore::find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

void SettingsStore::setInt(std::string_view key, std::int32_t value) { set(key, value); }
void SettingsStore::setFloat(std::string_view key, float value) { set(key, value); }
void SettingsStore::setString(std::string_view key, std::string_view value) {
  set(key, std::string(value));
}

// A key is never in both changed_ and deleted_, so setting a deleted key withdraws the deletion.
// The old value is not compared, so storing an equal one still makes the store dirty.
void SettingsStore::set(std::string_view key, Value value) {
  auto gone = deleted_.find(key);
  if (gone != deleted_.end()) deleted_.erase(gone);
  // This copy has to come first, because the next line moves the value away.
  changed_.insert_or_assign(std::string(key), value);
  values_.insert_or_assign(std::string(key), std::move(value));
}

bool SettingsStore::hasKey(std::string_view key) const { return find(key) != nullptr; }

void SettingsStore::deleteKey(std::string_view key) {
  auto it = values_.find(key);
  // Deleting an unknown key records nothing and leaves the store as clean or dirty as it was.
  if (it == values_.end()) return;
  values_.erase(it);
  auto pending = changed_.find(key);
  if (pending != changed_.end()) changed_.erase(pending);
  // Recorded even if the key was set since the last flush, because an older value may already be
  // in the backend.
  deleted_.insert_or_assign(std::string(key), true);
}

// Earlier pending changes are dropped because the wipe covers them. Later sets collect in changed_
// while deleteAll_ stays true, so one commit can carry both a wipe and the values that follow it.
void SettingsStore::deleteAll() {
  values_.clear();
  changed_.clear();
  deleted_.clear();
  deleteAll_ = true;
}

// Pending changes are cleared only after the backend accepts them, so a failed flush can be
// repeated with nothing lost from memory. With nothing pending it returns true without calling
// commit.
bool SettingsStore::flush() {
  if (!dirty()) return true;
  if (!backend_->commit(changed_, deleted_, deleteAll_)) {
    if (log_) {
      // A wipe counts as one change: two changed keys, one deleted key and a wipe report 4.
      std::size_t pending = changed_.size() + deleted_.size() + (deleteAll_ ? 1 : 0);
      const std::string reason = backend_->lastError();
      log_->error("settings: flush failed" + (reason.empty() ? "" : " (" + reason + ")") + "; " +
                  std::to_string(pending) + " unsaved change(s) kept for the next flush");
    }
    return false;
  }
  changed_.clear();
  deleted_.clear();
  deleteAll_ = false;
  return true;
}

bool SettingsStore::flushAndWait(std::chrono::milliseconds timeout) {
  // A failed flush returns false without waiting. With nothing pending the backend is still asked
  // to wait, which lets a caller wait on an earlier commit.
  return flush() && backend_->waitUntilDurable(timeout);
}

bool SettingsStore::dirty() const { return deleteAll_ || !changed_.empty() || !deleted_.empty(); }

}  // namespace vx
