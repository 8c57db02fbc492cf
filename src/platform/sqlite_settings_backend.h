// The settings store's durable medium: one SQLite file that two running copies of the game can
// share without damaging it.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/settings_store.h"

struct sqlite3;

namespace vx {

class SqliteSettingsBackend final : public SettingsBackend {
 public:
  // Opens or creates the store file and reads it whole. A file that cannot serve (not a database,
  // damaged, a table of another shape) is moved aside to `<file>.corrupt-<N>` with one warning and
  // replaced by an empty store. Returns nullptr, with an error logged, when no file can be had.
  static std::unique_ptr<SqliteSettingsBackend> open(const std::filesystem::path& file, Log& log);

  ~SqliteSettingsBackend() override;
  SqliteSettingsBackend(const SqliteSettingsBackend&) = delete;
  SqliteSettingsBackend& operator=(const SqliteSettingsBackend&) = delete;

  std::map<std::string, Value, std::less<>> loadAll() override;
  bool commit(const std::map<std::string, Value, std::less<>>& changed,
              const std::map<std::string, bool, std::less<>>& deleted, bool deleteAll) override;

 private:
  SqliteSettingsBackend(sqlite3* db, std::filesystem::path file, Log& log,
                        std::map<std::string, Value, std::less<>> firstRead);

  sqlite3* db_;
  std::filesystem::path file_;
  Log& log_;
  // The read that proved the file usable at open; handed out by the first loadAll.
  std::map<std::string, Value, std::less<>> firstRead_;
  bool firstReadTaken_ = false;
};

}  // namespace vx
