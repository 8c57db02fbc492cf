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
  // replaced by an empty store. A store that reads but cannot be written (a read-only folder, a
  // journal name taken by something else) is never moved aside: its values are served, nothing is
  // saved, and a warning says so. Returns nullptr, with an error logged, when no file can be had.
  static std::unique_ptr<SqliteSettingsBackend> open(const std::filesystem::path& file, Log& log);

  ~SqliteSettingsBackend() override;
  SqliteSettingsBackend(const SqliteSettingsBackend&) = delete;
  SqliteSettingsBackend& operator=(const SqliteSettingsBackend&) = delete;

  std::map<std::string, Value, std::less<>> loadAll() override;
  bool commit(const std::map<std::string, Value, std::less<>>& changed,
              const std::map<std::string, bool, std::less<>>& deleted, bool deleteAll) override;
  std::string lastError() const override { return lastError_; }
  // True when the store could only be read: commits then keep nothing.
  bool readOnly() const { return readOnly_; }
  // Where refused commits are logged; nullptr for none (a writer on another thread reports them
  // through lastError instead).
  void setLog(Log* log) { log_ = log; }

 private:
  SqliteSettingsBackend(sqlite3* db, std::filesystem::path file, Log& log,
                        std::map<std::string, Value, std::less<>> firstRead);

  sqlite3* db_;
  std::filesystem::path file_;
  Log* log_;
  std::string lastError_;
  bool readOnly_ = false;
  // The read that proved the file usable at open; handed out by the first loadAll.
  std::map<std::string, Value, std::less<>> firstRead_;
  bool firstReadTaken_ = false;
};

}  // namespace vx
