// The persistent key-value store behind the game's progress: 32-bit integers, 32-bit floats and
// strings under case-sensitive keys, every read naming its default.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace vx {

class Log;

// Where the values live durably. The store keeps every value in memory and hands the backend only
// what changed since the last flush.
class SettingsBackend {
 public:
  using Value = std::variant<std::int32_t, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;
  virtual ~SettingsBackend() = default;
  // Every stored pair, read once when the store opens.
  virtual std::map<std::string, Value, std::less<>> loadAll() = 0;
  // Writes the changed pairs and removes the deleted keys in one transaction.
  virtual bool commit(const std::map<std::string, Value, std::less<>>& changed,
                      const std::map<std::string, bool, std::less<>>& deleted, bool deleteAll) = 0;
  // Why the last commit was refused, for the store's complaint; empty when the medium cannot say.
  virtual std::string lastError() const { return {}; }
  // For a medium that writes after commit returns: waits until every commit so far is durable,
  // at most `timeout`, and says whether they are. A medium that writes within commit already is.
  virtual bool waitUntilDurable(std::chrono::milliseconds /*timeout*/) { return true; }
};

// The game-facing store. A write is visible to every later read at once; flush() makes it durable.
class SettingsStore {
 public:
  using Value = SettingsBackend::Value;

  // A store with no durable medium (tests, benchmarks).
  static std::unique_ptr<SettingsStore> inMemory();
  // A store in an SQLite file inside `folder` (created if missing). A corrupt or unreadable file is
  // moved aside with a log line and the game starts from defaults; the store never fails to open.
  static std::unique_ptr<SettingsStore> openFolder(const std::filesystem::path& folder, Log& log);
  // The user's data folder: $XDG_DATA_HOME/vantraxis, else ~/.local/share/vantraxis.
  static std::filesystem::path defaultFolder();

  explicit SettingsStore(std::unique_ptr<SettingsBackend> backend, Log* log = nullptr);
  ~SettingsStore();  // flushes
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // A key stored as another type reads as the default.
  std::int32_t getInt(std::string_view key, std::int32_t fallback = 0) const;
  float getFloat(std::string_view key, float fallback = 0.0f) const;
  std::string getString(std::string_view key, std::string_view fallback = {}) const;
  // The stored value itself, for the console; nullptr when absent.
  const Value* find(std::string_view key) const;
  // Every stored value (what a replay starts from).
  const SettingsBackend::Values& values() const { return values_; }

  void setInt(std::string_view key, std::int32_t value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value);

  bool hasKey(std::string_view key) const;
  void deleteKey(std::string_view key);
  void deleteAll();
  // Makes every value durable now, or hands it to a medium that does so in the background (see
  // flushAndWait). Returns false (and logs) when the medium refused the write; the values stay
  // in memory and the next flush tries again.
  bool flush();
  // True while there are writes that a flush has not handed to the medium.
  bool dirty() const;
  // Flushes and waits, at most `timeout`, until the medium has made it durable (a medium may
  // write in the background); true once it has.
  bool flushAndWait(std::chrono::milliseconds timeout);
  // Where later complaints (a refused flush) go: the world hands over its own log.
  void setLog(Log* log) { log_ = log; }

 private:
  void set(std::string_view key, Value value);

  std::unique_ptr<SettingsBackend> backend_;
  Log* log_;
  std::map<std::string, Value, std::less<>> values_;
  std::map<std::string, Value, std::less<>> changed_;
  std::map<std::string, bool, std::less<>> deleted_;
  bool deleteAll_ = false;
};

}  // namespace vx
