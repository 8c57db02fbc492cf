// Keeps the settings in one SQLite table: every key and value bound as a parameter, a WAL journal
// so that two copies of the game can share the file, and recovery from a file that cannot serve.
#include "platform/sqlite_settings_backend.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/log.h"

namespace vx {

namespace {

using Value = SettingsBackend::Value;
using Values = std::map<std::string, Value, std::less<>>;

// Codes of the `type` column: the index of the value's alternative.
constexpr int kIntType = 0;
constexpr int kFloatType = 1;
constexpr int kStringType = 2;
static_assert(std::is_same_v<std::variant_alternative_t<kIntType, Value>, std::int32_t>);
static_assert(std::is_same_v<std::variant_alternative_t<kFloatType, Value>, float>);
static_assert(std::is_same_v<std::variant_alternative_t<kStringType, Value>, std::string>);

// Long enough to wait out another copy's flush, short enough not to freeze the game behind a
// copy that holds the file for good.
constexpr int kBusyTimeoutMs = 2000;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
    "value)";
constexpr const char* kSelectAll = "SELECT key, type, value FROM settings";
constexpr const char* kUpsert =
    "INSERT INTO settings(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM settings WHERE key = ?1";

struct ConnectionCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;

struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Null when SQLite refused the text; sqlite3_errcode then says why.
Statement prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  return Statement(statement);
}

int exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// A null pointer is SQLITE_STATIC: the text outlives the statement's step. std::string::data() is
// never null, so an empty string is stored as empty text rather than as NULL.
int bindText(sqlite3_stmt* statement, int index, const std::string& text) {
  return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), nullptr);
}

int bindValue(sqlite3_stmt* statement, int index, const Value& value) {
  if (const auto* number = std::get_if<std::int32_t>(&value)) {
    return sqlite3_bind_int(statement, index, *number);
  }
  if (const auto* real = std::get_if<float>(&value)) {
    return sqlite3_bind_double(statement, index, static_cast<double>(*real));
  }
  return bindText(statement, index, std::get<std::string>(value));
}

std::string columnText(sqlite3_stmt* statement, int column) {
  const unsigned char* text = sqlite3_column_text(statement, column);
  const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
  return std::string(reinterpret_cast<const char*>(text), size);
}

// A row written by something other than this code (or by a damaged disk) may hold a value that no
// read could return; such a row is left alone and skipped.
std::optional<Value> readValue(sqlite3_stmt* statement) {
  if (sqlite3_column_type(statement, 1) != SQLITE_INTEGER) return std::nullopt;
  const int storage = sqlite3_column_type(statement, 2);
  switch (sqlite3_column_int(statement, 1)) {
    case kIntType: {
      if (storage != SQLITE_INTEGER) return std::nullopt;
      const sqlite3_int64 number = sqlite3_column_int64(statement, 2);
      if (number < INT32_MIN || number > INT32_MAX) return std::nullopt;
      return Value(static_cast<std::int32_t>(number));
    }
    case kFloatType: {
      if (storage != SQLITE_FLOAT) return std::nullopt;
      const double real = sqlite3_column_double(statement, 2);
      if (std::isfinite(real) && std::fabs(real) > static_cast<double>(FLT_MAX))
        return std::nullopt;
      return Value(static_cast<float>(real));
    }
    case kStringType:
      if (storage != SQLITE_TEXT) return std::nullopt;
      return Value(columnText(statement, 2));
    default:
      return std::nullopt;
  }
}

int readAll(sqlite3* db, Values& values, std::size_t& skipped) {
  Statement statement = prepare(db, kSelectAll);
  if (!statement) return sqlite3_errcode(db);
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
    std::optional<Value> value = readValue(statement.get());
    if (!value || sqlite3_column_type(statement.get(), 0) != SQLITE_TEXT) {
      ++skipped;
      continue;
    }
    values.insert_or_assign(columnText(statement.get(), 0), std::move(*value));
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// True when SQLite finds the file's table and its key index in agreement.
bool integrityHolds(sqlite3* db) {
  Statement check = prepare(db, "PRAGMA integrity_check(1)");
  return check && sqlite3_step(check.get()) == SQLITE_ROW && columnText(check.get(), 0) == "ok";
}

// A key index that has lost rows lets every read succeed, while the upsert of a flush adds a
// second row that no read finds: a value reported saved would be gone at the next start. The
// table holds the values, so its index is rebuilt from it; a table that cannot be indexed again
// (two rows under one key) is damaged.
int repairIndexes(sqlite3* db, std::string& reason) {
  if (integrityHolds(db)) return SQLITE_OK;
  if (exec(db, "REINDEX") == SQLITE_OK && integrityHolds(db)) return SQLITE_OK;
  reason = "its key index cannot be rebuilt";
  return SQLITE_CORRUPT;
}

// Opens `file` and proves it usable: table present, every row read, the writes of a flush accepted
// (a table without the key constraint would refuse every upsert), journal set up.
// Returns SQLITE_OK, or the failing call's primary result code with SQLite's message in `reason`.
int openStore(const std::filesystem::path& file, Connection& db, Values& values,
              std::size_t& skipped, std::string& reason) {
  reason.clear();
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(file.string().c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                           nullptr);
  db.reset(raw);
  if (rc == SQLITE_OK) {
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    rc = exec(raw, kCreateTable);
  }
  if (rc == SQLITE_OK) rc = readAll(raw, values, skipped);
  if (rc == SQLITE_OK) rc = repairIndexes(raw, reason);
  if (rc == SQLITE_OK && (!prepare(raw, kUpsert) || !prepare(raw, kDelete))) {
    rc = sqlite3_errcode(raw);
  }
  // Only a file already proved to be ours is switched to WAL, so a rejected one is moved aside
  // exactly as it was found.
  if (rc == SQLITE_OK) rc = exec(raw, "PRAGMA journal_mode=WAL");
  if (rc == SQLITE_OK) rc = exec(raw, "PRAGMA synchronous=NORMAL");
  if (rc == SQLITE_OK) return rc;
  if (reason.empty()) reason = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
  db.reset();
  values.clear();
  skipped = 0;
  return rc & 0xff;
}

// Failures that say the file's contents will never serve. A busy lock, a full disk, an I/O error
// or a file that cannot be opened say nothing about the contents, so such a file is kept.
bool contentsUnusable(int code) {
  return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR ||
         code == SQLITE_FORMAT;
}

std::filesystem::path withSuffix(std::filesystem::path path, const std::string& suffix) {
  path += suffix;
  return path;
}

enum class Presence { Absent, Present, Unknown };

// Unknown when the name cannot be looked up at all (a folder we may not search): never taken for
// "free" or for "taken".
Presence presenceOf(const std::filesystem::path& path, std::error_code& ec) {
  const std::filesystem::file_status status = std::filesystem::symlink_status(path, ec);
  if (status.type() == std::filesystem::file_type::not_found) {
    ec.clear();
    return Presence::Absent;
  }
  return ec ? Presence::Unknown : Presence::Present;
}

bool pathExists(const std::filesystem::path& path) {
  std::error_code ec;
  return presenceOf(path, ec) == Presence::Present;
}

// Why nothing can be written beside `file`, or "" when the folder and the journal names look
// writable. Such a folder says nothing about whether the store in it is damaged.
std::string unwritableBecause(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
  if (::access(folder.c_str(), W_OK | X_OK) != 0) {
    return "cannot write in " + folder.string() + ": " + std::strerror(errno);
  }
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const std::filesystem::path name = withSuffix(file, suffix);
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::symlink_status(name, ec);
    if (status.type() == std::filesystem::file_type::not_found) continue;
    if (ec) return name.string() + ": " + ec.message();
    if (status.type() != std::filesystem::file_type::regular)
      return name.string() + " is not a file";
    if (::access(name.c_str(), W_OK) != 0) return name.string() + ": " + std::strerror(errno);
  }
  return {};
}

// Reads a store that cannot be written: through SQLite's read-only mode, and, when that needs
// journal files that cannot be made, as an unchanging file (a clean store keeps everything in the
// main file).
int readStoreOnly(const std::filesystem::path& file, Values& values, std::size_t& skipped,
                  std::string& reason) {
  std::string uri = "file:";
  for (const char c : file.string()) {
    if (c == '%' || c == '?' || c == '#') {
      static constexpr char kHex[] = "0123456789ABCDEF";
      uri += '%';
      uri += kHex[(static_cast<unsigned char>(c) >> 4) & 0xf];
      uri += kHex[static_cast<unsigned char>(c) & 0xf];
    } else {
      uri += c;
    }
  }
  int rc = SQLITE_CANTOPEN;
  for (const char* mode : {"?mode=ro", "?mode=ro&immutable=1"}) {
    values.clear();
    skipped = 0;
    sqlite3* raw = nullptr;
    rc = sqlite3_open_v2((uri + mode).c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                         nullptr);
    Connection db(raw);
    if (rc == SQLITE_OK) rc = readAll(raw, values, skipped);
    if (rc == SQLITE_OK) return rc;
    reason = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
  }
  values.clear();
  return rc & 0xff;
}

// The first `<file>.corrupt-<N>` not yet taken, so that an earlier damaged file is never lost.
// Empty, with the reason in `error`, when the names cannot be looked up.
std::filesystem::path freeAsideName(const std::filesystem::path& file, std::string& error) {
  for (int n = 1; n < 10000; ++n) {
    std::filesystem::path candidate = withSuffix(file, ".corrupt-" + std::to_string(n));
    std::error_code ec;
    const Presence presence = presenceOf(candidate, ec);
    if (presence == Presence::Absent) return candidate;
    if (presence == Presence::Unknown) {
      error = candidate.string() + ": " + ec.message();
      return {};
    }
  }
  error = "too many damaged files are kept already";
  return {};
}

// Moves the file and its journal files. A journal left behind would be replayed into the fresh
// store, so one that cannot be moved must at least be removed.
bool moveAside(const std::filesystem::path& file, const std::filesystem::path& aside,
               std::string& error) {
  std::error_code ec;
  std::filesystem::rename(file, aside, ec);
  if (ec) {
    error = ec.message();
    return false;
  }
  for (const char* journal : {"-wal", "-shm"}) {
    const std::filesystem::path from = withSuffix(file, journal);
    if (!pathExists(from)) continue;
    std::filesystem::rename(from, withSuffix(aside, journal), ec);
    if (ec) std::filesystem::remove(from, ec);
    if (ec) {
      error = from.string() + ": " + ec.message();
      return false;
    }
  }
  return true;
}

std::string plural(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

std::unique_ptr<SqliteSettingsBackend> SqliteSettingsBackend::open(
    const std::filesystem::path& file, Log& log) {
  Connection db;
  Values values;
  std::size_t skipped = 0;
  std::string reason;
  bool readOnly = false;
  const int rc = openStore(file, db, values, skipped, reason);
  if (rc != SQLITE_OK) {
    const std::string unwritable = unwritableBecause(file);
    if (!unwritable.empty() || !contentsUnusable(rc) || !pathExists(file)) {
      // The folder, not the store, is in the way: show what the store holds, and say plainly
      // that nothing played from now on will last.
      std::string readReason;
      if (!pathExists(file) || readStoreOnly(file, values, skipped, readReason) != SQLITE_OK) {
        log.error("settings: cannot open " + file.string() + " (" +
                  (unwritable.empty() ? reason : unwritable) +
                  "); progress is kept in memory only");
        return nullptr;
      }
      log.warning("settings: cannot write to " + file.string() + " (" +
                  (unwritable.empty() ? reason : unwritable) +
                  "); the stored progress is shown, but nothing will be saved");
      readOnly = true;
    } else {
      std::string searchError;
      const std::filesystem::path aside = freeAsideName(file, searchError);
      std::string moveError;
      if (aside.empty() || !moveAside(file, aside, moveError)) {
        log.error("settings: " + file.string() + " is unreadable (" + reason + ") and could not " +
                  (aside.empty() ? "be moved aside (" + searchError
                                 : "be moved to " + aside.string() + " (" + moveError) +
                  "); progress is kept in memory only");
        return nullptr;
      }
      log.warning("settings: " + file.string() + " was unreadable (" + reason + "); moved it to " +
                  aside.string() + " and started from defaults");
      if (openStore(file, db, values, skipped, reason) != SQLITE_OK) {
        log.error("settings: cannot create " + file.string() + " (" + reason +
                  "); progress is kept in memory only");
        return nullptr;
      }
    }
  }
  if (skipped > 0) {
    log.warning("settings: ignored " + plural(skipped, "unreadable entry", "unreadable entries") +
                " in " + file.string());
  }
  auto backend = std::unique_ptr<SqliteSettingsBackend>(
      new SqliteSettingsBackend(db.release(), file, log, std::move(values)));
  backend->readOnly_ = readOnly;
  return backend;
}

SqliteSettingsBackend::SqliteSettingsBackend(sqlite3* db, std::filesystem::path file, Log& log,
                                             Values firstRead)
    : db_(db), file_(std::move(file)), log_(&log), firstRead_(std::move(firstRead)) {}

SqliteSettingsBackend::~SqliteSettingsBackend() { sqlite3_close_v2(db_); }

std::map<std::string, Value, std::less<>> SqliteSettingsBackend::loadAll() {
  if (!firstReadTaken_) {
    firstReadTaken_ = true;
    return std::exchange(firstRead_, {});
  }
  Values values;
  std::size_t skipped = 0;
  if (db_ == nullptr) return values;
  if (readAll(db_, values, skipped) != SQLITE_OK && log_) {
    log_->error("settings: cannot read " + file_.string() + " (" + sqlite3_errmsg(db_) + ")");
  }
  return values;
}

bool SqliteSettingsBackend::commit(const std::map<std::string, Value, std::less<>>& changed,
                                   const std::map<std::string, bool, std::less<>>& deleted,
                                   bool deleteAll) {
  // The player was told at open that nothing is saved; the values live on in memory.
  if (readOnly_) return true;
  // IMMEDIATE takes the write lock up front, so a second copy waits at BEGIN (within the busy
  // timeout) instead of failing halfway through.
  const bool begun = exec(db_, "BEGIN IMMEDIATE") == SQLITE_OK;
  bool ok = begun && (!deleteAll || exec(db_, "DELETE FROM settings") == SQLITE_OK);
  if (ok && !deleted.empty()) {
    Statement remove = prepare(db_, kDelete);
    ok = remove != nullptr;
    for (auto it = deleted.begin(); ok && it != deleted.end(); ++it) {
      sqlite3_reset(remove.get());
      ok = bindText(remove.get(), 1, it->first) == SQLITE_OK &&
           sqlite3_step(remove.get()) == SQLITE_DONE;
    }
  }
  if (ok && !changed.empty()) {
    Statement upsert = prepare(db_, kUpsert);
    ok = upsert != nullptr;
    for (auto it = changed.begin(); ok && it != changed.end(); ++it) {
      sqlite3_reset(upsert.get());
      ok = bindText(upsert.get(), 1, it->first) == SQLITE_OK &&
           sqlite3_bind_int(upsert.get(), 2, static_cast<int>(it->second.index())) == SQLITE_OK &&
           bindValue(upsert.get(), 3, it->second) == SQLITE_OK &&
           sqlite3_step(upsert.get()) == SQLITE_DONE;
    }
  }
  if (ok) ok = exec(db_, "COMMIT") == SQLITE_OK;
  if (ok) return true;
  lastError_ = "cannot save to " + file_.string() + " (" + sqlite3_errmsg(db_) + ")";
  if (begun) exec(db_, "ROLLBACK");
  if (log_) log_->error("settings: " + lastError_);
  return false;
}

}  // namespace vx
