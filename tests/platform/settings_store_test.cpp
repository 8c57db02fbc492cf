// Tests of the settings store: defaults and types, deletion, durability across restarts, damaged
// files, two copies sharing one file, and keys that look like SQL.
#include "platform/settings_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/log.h"
#include "support/test_folder.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

// Compares floats by representation, since == treats -0.0f and 0.0f as equal although their sign
// bits differ. Copying with memcpy reads the bits without breaking the aliasing rules that a
// pointer cast would.
std::uint32_t bitsOf(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// Binary mode keeps each byte as it is on disk, which the comparisons of damaged files rely on. A
// file that cannot be opened reads as an empty string, not as an error.
std::string readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces the whole content of the file. The stream closes on return, so a store or a query
// opened next sees all the bytes.
void writeBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Runs SQL on the file directly, as a second program would, and returns the first column of each
// row as text.
std::vector<std::string> query(const fs::path& file, const std::string& sql) {
  // Opened without SQLITE_OPEN_CREATE, so asking about a missing file gives no rows and leaves no
  // new file behind. SQL that fails to prepare also gives no rows, so an empty result alone does
  // not prove that the table exists; callers that need a value use at(0), which throws when there
  // is none.
  sqlite3* db = nullptr;
  std::vector<std::string> rows;
  if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
      while (sqlite3_step(statement) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        // SQLite returns a null pointer for an SQL NULL, which std::string cannot be built from.
        rows.emplace_back(text ? reinterpret_cast<const char*>(text) : "NULL");
      }
    }
    // Finalizing a null statement does nothing, so this also covers SQL that failed to prepare.
    sqlite3_finalize(statement);
  }
  // Stands outside the check because SQLite usually hands out a handle even when opening fails,
  // and that handle must be closed too.
  sqlite3_close(db);
  return rows;
}

// A fresh folder per test, removed afterwards.
class SettingsFolder : public ::testing::Test {
 protected:
  void SetUp() override { folder_ = testing::freshTestFolder("vx_settings"); }
  void TearDown() override { fs::remove_all(folder_); }

  // Each call makes a separate store on the same folder, so a test can restart a store or hold two
  // at once. All of them log to log_, which is new for each test and outlives the stores a test
  // holds as locals.
  std::unique_ptr<SettingsStore> open() { return SettingsStore::openFolder(folder_, log_); }
  fs::path file() const { return folder_ / "settings.db"; }
  // Reads through a separate connection, so it sees only what has been committed, not what a store
  // still holds in memory. SQLite's default text order is by byte, which puts capitals first:
  // "CoolDownDuration" comes before "maxScore".
  std::vector<std::string> keysOnDisk() const {
    return query(file(), "SELECT key FROM settings ORDER BY key");
  }

  fs::path folder_;
  Log log_;
};

TEST(SettingsStore, AnAbsentKeyReadsAsTheDefaultTheCallerNames) {
  auto store = SettingsStore::inMemory();
  EXPECT_EQ(store->getInt("NumberOfGames", 1), 1);
  EXPECT_EQ(store->getFloat("CoolDownDuration", 0.25f), 0.25f);
  EXPECT_EQ(store->getString("name", "Guest"), "Guest");
  EXPECT_EQ(store->getInt("maxScore"), 0);
  EXPECT_EQ(store->getFloat("Sensitivity"), 0.0f);
  EXPECT_EQ(store->getString("name"), "");
  EXPECT_FALSE(store->hasKey("maxScore"));
  // Reading a key with a default must not create it: after the getInt above, the key is still
  // absent.
  EXPECT_EQ(store->find("maxScore"), nullptr);
}

TEST(SettingsStore, KeysAreCaseSensitive) {
  auto store = SettingsStore::inMemory();
  store->setInt("maxScore", 5);
  EXPECT_EQ(store->getInt("MaxScore", -1), -1);
  EXPECT_FALSE(store->hasKey("maxscore"));
}

TEST(SettingsStore, AKeyHeldAsOneTypeReadsAsTheDefaultForTheOthers) {
  enum class Kind { Int, Float, String };
  // One key has one value of one type. Each pass ends with a different type in "k", and only the
  // getter of that type may see it; the other two give their own default while hasKey stays true.
  for (Kind stored : {Kind::Int, Kind::Float, Kind::String}) {
    SCOPED_TRACE(static_cast<int>(stored));
    auto store = SettingsStore::inMemory();
    // Written over another type first, so that a leftover of the old type would show.
    store->setString("k", "old");
    store->setInt("k", 1);
    if (stored == Kind::Int) store->setInt("k", 7);
    if (stored == Kind::Float) store->setFloat("k", 7.5f);
    if (stored == Kind::String) store->setString("k", "seven");
    EXPECT_EQ(store->getInt("k", -1), stored == Kind::Int ? 7 : -1);
    EXPECT_EQ(store->getFloat("k", -1.0f), stored == Kind::Float ? 7.5f : -1.0f);
    EXPECT_EQ(store->getString("k", "none"), stored == Kind::String ? "seven" : "none");
    EXPECT_TRUE(store->hasKey("k"));
  }
}

TEST_F(SettingsFolder, WritesAreVisibleAtOnceButReachTheFileOnlyAtAFlush) {
  auto store = open();
  store->setInt("maxScore", 340);
  store->setFloat("CoolDownDuration", 0.23f);
  store->setString("name", "Ada");
  EXPECT_EQ(store->getInt("maxScore"), 340);
  EXPECT_EQ(store->getFloat("CoolDownDuration", 0.25f), 0.23f);
  EXPECT_EQ(store->getString("name", "Guest"), "Ada");
  EXPECT_TRUE(store->dirty());
  // The query runs on its own connection, so an empty result here means the three values are still
  // only in the store's memory.
  EXPECT_TRUE(keysOnDisk().empty());

  EXPECT_TRUE(store->flush());
  EXPECT_FALSE(store->dirty());
  EXPECT_EQ(keysOnDisk(), (std::vector<std::string>{"CoolDownDuration", "maxScore", "name"}));
}

TEST_F(SettingsFolder, EachTypeIsStoredInItsOwnColumnType) {
  auto store = open();
  store->setInt("i", 3);
  store->setFloat("f", 0.5f);
  // The text "3" shows whether the column leaves types alone: a column with integer or numeric
  // affinity would turn it into the number 3, and getString would no longer find a string.
  store->setString("s", "3");
  store->flush();
  // Ordered by key, the rows are f, i and s, hence real, integer, text.
  EXPECT_EQ(query(file(), "SELECT typeof(value) FROM settings ORDER BY key"),
            (std::vector<std::string>{"real", "integer", "text"}));
}

TEST_F(SettingsFolder, ValuesSurviveARestartWithOrWithoutAnExplicitFlush) {
  // The second pass leaves the saving to the store's destructor, which runs at the end of the
  // inner block, before the folder is opened again.
  for (bool explicitFlush : {true, false}) {
    SCOPED_TRACE(explicitFlush);
    // Clears the values of the first pass, which would otherwise let the second pass succeed
    // without saving anything. No store is open at this point, as the previous one ended with its
    // pass.
    fs::remove_all(folder_);
    {
      auto store = open();
      // The two ends of the 32-bit range show that no value is narrowed or loses its sign on the
      // way through the file.
      store->setInt("maxScore", std::numeric_limits<std::int32_t>::max());
      store->setInt("Lives", std::numeric_limits<std::int32_t>::min());
      store->setFloat("CoolDownDuration", 0.215f);
      store->setString("name", "Zoë");
      store->setString("empty", "");
      if (explicitFlush) {
        EXPECT_TRUE(store->flush());
      }
    }
    auto reopened = open();
    EXPECT_EQ(reopened->getInt("maxScore"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(reopened->getInt("Lives"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(reopened->getFloat("CoolDownDuration"), 0.215f);
    EXPECT_EQ(reopened->getString("name"), "Zoë");
    EXPECT_EQ(reopened->getString("empty", "fallback"), "");
    // Loading values must not count as changing them, or each start would write the file again.
    EXPECT_FALSE(reopened->dirty());
  }
  // Neither pass may log anything: creating a new file and reopening a good one are both ordinary
  // events.
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(SettingsFolder, FloatsReadBackBitExactlyAfterARestart) {
  // Decimal fractions that have no exact binary form, a negative zero, the smallest subnormal
  // (1e-45f, bit pattern 1), the largest finite value and infinity: a detour through rounded text
  // or a flush of tiny values to zero would change at least one of them.
  const std::vector<float> values = {0.25f,
                                     0.23f,
                                     0.215f,
                                     0.2f,
                                     0.19f,
                                     5.0f,
                                     -0.0f,
                                     1e-45f,
                                     FLT_MAX,
                                     -FLT_MIN,
                                     std::numeric_limits<float>::infinity()};
  {
    auto store = open();
    for (std::size_t i = 0; i < values.size(); ++i) {
      store->setFloat("f" + std::to_string(i), values[i]);
    }
  }
  auto reopened = open();
  for (std::size_t i = 0; i < values.size(); ++i) {
    // The default 99.0f is not among the values, so a key that was lost cannot pass as one that
    // was read.
    EXPECT_EQ(bitsOf(reopened->getFloat("f" + std::to_string(i), 99.0f)), bitsOf(values[i]))
        << "value " << values[i];
  }
}

TEST_F(SettingsFolder, DeletingAKeyRemovesOnlyThatKeyAndLastsAcrossARestart) {
  {
    auto store = open();
    store->setInt("MenuKey", 9);
    store->setInt("Level_Handler", 4);
    // Puts both keys in the file first, so that the deletion below has a stored row to remove and
    // not just a pending write to cancel.
    store->flush();
    store->deleteKey("MenuKey");
    // Deleting a key that was never stored is allowed and leaves the others alone.
    store->deleteKey("neverStored");
    EXPECT_FALSE(store->hasKey("MenuKey"));
    EXPECT_EQ(store->getInt("MenuKey"), 0);
    EXPECT_EQ(store->getInt("Level_Handler"), 4);
  }
  // No flush followed the deletion, so it reached the file through the destructor. If only writes
  // were saved there, MenuKey would come back as 9.
  auto reopened = open();
  EXPECT_FALSE(reopened->hasKey("MenuKey"));
  EXPECT_EQ(reopened->getInt("Level_Handler"), 4);
  EXPECT_EQ(keysOnDisk(), std::vector<std::string>{"Level_Handler"});
}

TEST_F(SettingsFolder, AKeyWrittenAndDeletedBeforeAFlushNeverReachesTheFile) {
  auto store = open();
  store->setInt("kept", 1);
  store->flush();
  // The deletion has to cancel the pending write of the same key. If both were kept and the write
  // were applied last, MenuKey would end up in the file.
  store->setInt("MenuKey", 3);
  store->deleteKey("MenuKey");
  EXPECT_TRUE(store->flush());
  EXPECT_EQ(keysOnDisk(), std::vector<std::string>{"kept"});
}

TEST_F(SettingsFolder, DeleteAllThenASetLeavesOnlyTheNewKeyOnDisk) {
  {
    auto store = open();
    store->setInt("maxScore", 500);
    store->setString("name", "Ada");
    store->flush();
    store->setInt("Lives", 3);  // written after the flush, so only pending when everything goes
    // Has to drop both kinds of key: maxScore and name, which are in the file, and Lives, which
    // exists only as a pending write.
    store->deleteAll();
    EXPECT_FALSE(store->hasKey("maxScore"));
    EXPECT_FALSE(store->hasKey("Lives"));
    EXPECT_TRUE(store->dirty());
    // The wipe and this new key go out in the same flush, so the wipe has to be applied first; in
    // the other order NumberOfGames would be deleted with the rest.
    store->setInt("NumberOfGames", 2);
    EXPECT_TRUE(store->flush());
  }
  EXPECT_EQ(keysOnDisk(), std::vector<std::string>{"NumberOfGames"});
  auto reopened = open();
  EXPECT_EQ(reopened->getInt("maxScore"), 0);
  EXPECT_EQ(reopened->getString("name", "Guest"), "Guest");
  EXPECT_EQ(reopened->getInt("NumberOfGames", 1), 2);
}

TEST_F(SettingsFolder, KeysAndValuesThatLookLikeSqlAreStoredLiterally) {
  // Each text is used both as a key and as a value. The one with a NUL inside is built with its
  // length, 3 + 1 + 6 = 10 bytes, because a plain literal would stop at the NUL; it comes back
  // whole only if the store also passes lengths and not C strings.
  const std::vector<std::string> texts = {
      "x'); DROP TABLE settings;--",  "it's", "\"quoted\"", "a;b;c", "' OR '1'='1", "%_\\", "",
      std::string("nul\0inside", 10), "ключ",
  };
  {
    auto store = open();
    store->setInt("sentinel", 42);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      store->setInt(texts[i], static_cast<std::int32_t>(i));
      store->setString("value" + std::to_string(i), texts[i]);
    }
    store->flush();
    // Pasted into a WHERE clause this text would match every row. The sentinel and the other keys
    // must survive, and only the row with exactly this key may go.
    store->deleteKey("' OR '1'='1");
  }
  auto reopened = open();
  EXPECT_EQ(reopened->getInt("sentinel"), 42);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(i);
    if (texts[i] == "' OR '1'='1") {
      EXPECT_FALSE(reopened->hasKey(texts[i]));
    } else {
      EXPECT_EQ(reopened->getInt(texts[i], -1), static_cast<std::int32_t>(i));
    }
    // The value equal to the deleted key is still there, since it is stored under its own key,
    // "value4".
    EXPECT_EQ(reopened->getString("value" + std::to_string(i), "missing"), texts[i]);
  }
}

TEST_F(SettingsFolder, ADamagedFileIsMovedAsideWithOneWarningAndTheStoreStartsFromDefaults) {
  // Each case writes a bad settings.db in its own way. The lambdas capture nothing, which is what
  // lets them convert to a plain function pointer.
  struct Case {
    const char* name;
    void (*damage)(const fs::path& file);
  };
  const Case cases[] = {
      {"garbage", [](const fs::path& f) { writeBytes(f, std::string(4096, '\x5a') + "junk"); }},
      {"database header then garbage",
       [](const fs::path& f) {
         // The first 16 bytes are the signature of a SQLite file, including its closing NUL, so
         // the length is given explicitly. Looking at the signature alone would accept this file;
         // the damage only shows when the rest is read.
         writeBytes(f, std::string("SQLite format 3\0", 16) + std::string(4080, '\xff'));
       }},
      {"table of another shape",
       [](const fs::path& f) {
         sqlite3* db = nullptr;
         // sqlite3_open creates the file when it is missing, but not its folder, which is why the
         // loop makes the folder before it calls damage.
         sqlite3_open(f.string().c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE settings(a, b); INSERT INTO settings VALUES(1, 2)", nullptr,
                      nullptr, nullptr);
         sqlite3_close(db);
       }},
      {"table without a key constraint",
       [](const fs::path& f) {
         sqlite3* db = nullptr;
         sqlite3_open(f.string().c_str(), &db);
         // The column names are plausible, but nothing makes key unique, so a second write of a
         // key could add a row where it should replace one. Such a table counts as damaged too.
         sqlite3_exec(db, "CREATE TABLE settings(key, type, value)", nullptr, nullptr, nullptr);
         sqlite3_close(db);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // A log for each case, so that the count of one warning below cannot include lines from an
    // earlier case.
    Log log;
    c.damage(file());
    // Taken before the store opens the file, to show later that the file was moved aside byte for
    // byte and not repaired or cut.
    const std::string damaged = readBytes(file());
    const fs::path aside = folder_ / "settings.db.corrupt-1";
    {
      auto store = SettingsStore::openFolder(folder_, log);
      EXPECT_EQ(store->getInt("maxScore", 7), 7);
      EXPECT_FALSE(store->hasKey("a"));
      // The store must be usable and saving again right after the move, with a new file in place
      // of the damaged one.
      store->setInt("maxScore", 12);
      EXPECT_TRUE(store->flush());
    }
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
    // The warning has to name both paths, so that a reader of the log can find the old file and
    // see which one it was.
    EXPECT_NE(log.lines()[0].text.find(file().string()), std::string::npos);
    EXPECT_NE(log.lines()[0].text.find(aside.string()), std::string::npos);
    EXPECT_EQ(readBytes(aside), damaged);
    // The replacement file is sound: it opens with the value saved above, and the log still holds
    // a single line.
    EXPECT_EQ(SettingsStore::openFolder(folder_, log)->getInt("maxScore"), 12);
    EXPECT_EQ(log.lines().size(), 1u);
  }
}

// The table reads whole but its key index has lost every entry, as a crash of the disk or
// another program can leave it: a flush would then add a second row under a key, and the next
// start would read the first, old one.
TEST_F(SettingsFolder, AKeyIndexThatLostItsEntriesIsRebuiltSoFlushedValuesLast) {
  {
    auto store = open();
    store->setInt("maxScore", 10);
    store->setString("name", "Ada");
    store->flush();
  }
  // Closing the last connection normally folds the write-ahead log into the main file and deletes
  // it. Should one remain, SQLite could replay it over the bytes patched below and undo the
  // damage. Removing a file that is not there is no error.
  fs::remove(folder_ / "settings.db-wal");
  fs::remove(folder_ / "settings.db-shm");
  const int pageSize = std::stoi(query(file(), "PRAGMA page_size").at(0));
  const int indexPage =
      std::stoi(query(file(), "SELECT rootpage FROM sqlite_master WHERE type = 'index'").at(0));
  std::string bytes = readBytes(file());
  // The index's leaf page claims no cells.
  const std::size_t header = static_cast<std::size_t>((indexPage - 1) * pageSize);
  // 0x0a marks a leaf page of an index. Two keys fit in one leaf, so the root page is that leaf;
  // if the layout differed, the patch would hit something else, and the test stops here.
  ASSERT_EQ(bytes.at(header), '\x0a');
  // Bytes 3 and 4 of a page header hold its number of cells, high byte first. Zero in both makes
  // the index look empty while the table keeps its two rows.
  bytes.at(header + 3) = '\0';
  bytes.at(header + 4) = '\0';
  writeBytes(file(), bytes);
  // Confirms that the damage took effect. Without this, a patch that changed nothing would let the
  // rest pass without testing the repair.
  ASSERT_NE(query(file(), "PRAGMA integrity_check").at(0), "ok");

  {
    auto store = open();
    EXPECT_EQ(store->getInt("maxScore"), 10);
    EXPECT_EQ(store->getString("name"), "Ada");
    // With the index still empty, this write would find no conflict and add a second maxScore row
    // beside the one holding 10. The reopened store and the list of keys below would both show
    // that.
    store->setInt("maxScore", 99);
    EXPECT_TRUE(store->flush());
  }
  EXPECT_EQ(open()->getInt("maxScore"), 99);
  EXPECT_EQ(keysOnDisk(), (std::vector<std::string>{"maxScore", "name"}));
  // This damage is mended in place, since the rows are readable; moving the file aside would have
  // lost the player's values.
  EXPECT_FALSE(fs::exists(folder_ / "settings.db.corrupt-1"));
}

TEST_F(SettingsFolder, ASecondDamagedFileDoesNotOverwriteTheFirstOneMovedAside) {
  fs::create_directories(folder_);
  writeBytes(file(), std::string(2048, 'A'));
  // Opening and closing at once is enough to move the damaged file aside and leave a new one,
  // which the next line overwrites with different bytes. As the suffix -1 is then taken, the
  // second file must get -2.
  open().reset();
  writeBytes(file(), std::string(2048, 'B'));
  open().reset();
  EXPECT_EQ(readBytes(folder_ / "settings.db.corrupt-1"), std::string(2048, 'A'));
  EXPECT_EQ(readBytes(folder_ / "settings.db.corrupt-2"), std::string(2048, 'B'));
  EXPECT_EQ(log_.lines().size(), 2u);
}

TEST_F(SettingsFolder, AFolderThatCannotBeCreatedLeavesAWorkingStoreInMemory) {
  fs::create_directories(folder_);
  writeBytes(folder_ / "file", "not a folder");
  // A plain file stands where the parent folder would have to be, so the folder cannot be created,
  // whatever rights the user running the test has.
  auto store = SettingsStore::openFolder(folder_ / "file" / "vantraxis", log_);
  EXPECT_EQ(store->getInt("NumberOfGames", 1), 1);
  store->setInt("maxScore", 3);
  EXPECT_EQ(store->getInt("maxScore"), 3);
  // With nowhere to save, a flush still reports success and logs nothing more, so a caller does
  // not see a failure each time; the single error below comes from opening.
  EXPECT_TRUE(store->flush());
  ASSERT_EQ(log_.lines().size(), 1u);
  EXPECT_EQ(log_.lines()[0].level, LogLevel::Error);
}

TEST_F(SettingsFolder, AMissingFolderIsCreated) {
  const fs::path nested = folder_ / "deeper" / "vantraxis";
  {
    auto store = SettingsStore::openFolder(nested, log_);
    store->setInt("maxScore", 1);
  }
  EXPECT_TRUE(fs::is_regular_file(nested / "settings.db"));
  EXPECT_EQ(SettingsStore::openFolder(nested, log_)->getInt("maxScore"), 1);
}

TEST_F(SettingsFolder, TwoStoresOnOneFolderKeepEachOthersKeysAndTheLastWriterWinsPerKey) {
  {
    // Both stores load the empty file before either writes, so neither ever sees the other's
    // values in memory.
    auto first = open();
    auto second = open();
    first->setInt("maxScore", 100);
    first->setInt("Lives", 1);
    second->setInt("maxScore", 200);
    second->setInt("NoOfBombs", 2);
    EXPECT_TRUE(first->flush());
    EXPECT_TRUE(second->flush());
    first->setInt("Lives", 5);
    second->setString("name", "Bo");
    EXPECT_TRUE(second->flush());
    // This flush carries only Lives = 5. If the store wrote out all it holds, it would put back
    // its own maxScore of 100 over the 200 that the second store saved later.
    EXPECT_TRUE(first->flush());
  }
  auto reopened = open();
  EXPECT_EQ(reopened->getInt("maxScore"), 200);
  EXPECT_EQ(reopened->getInt("Lives"), 5);
  EXPECT_EQ(reopened->getInt("NoOfBombs"), 2);
  EXPECT_EQ(reopened->getString("name"), "Bo");
  EXPECT_EQ(query(file(), "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(SettingsFolder, TwoProcessesFlushingAtOnceNeitherFailNorDamageTheFile) {
  // The store is also closed before the fork, because a SQLite connection must not be carried into
  // a child process.
  open().reset();  // both children find a finished file, as two copies of an installed game would
  constexpr int kFlushes = 150;
  std::vector<pid_t> children;
  for (int process = 0; process < 2; ++process) {
    pid_t pid = fork();
    ASSERT_NE(pid, -1);
    if (pid == 0) {
      Log log;
      auto store = SettingsStore::openFolder(folder_, log);
      int failures = 0;
      for (int i = 0; i < kFlushes; ++i) {
        // The two processes write different ranges to the same key, 0 to 149 and 1000 to 1149, so
        // the value left at the end tells who wrote last.
        store->setInt("shared", process * 1000 + i);
        store->setInt("p" + std::to_string(process) + "_" + std::to_string(i), i);
        // A flush that meets the other process's write lock and gives up counts as a failure, so
        // short waits have to be absorbed inside the flush.
        if (!store->flush()) ++failures;
      }
      // _exit runs no destructors, so the store has to be closed by hand first.
      store.reset();
      // Leaves the child without returning into the test runner, which would go on to run the
      // fixture's TearDown and delete the folder under the other process. The exit status is the
      // only thing the parent learns.
      _exit(failures == 0 && log.lines().empty() ? 0 : 1);
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // WIFEXITED comes first because the exit status means nothing for a child that was killed by a
    // signal.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  EXPECT_EQ(query(file(), "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
  // A write-ahead log lets one copy read while the other writes.
  EXPECT_EQ(query(file(), "PRAGMA journal_mode"), std::vector<std::string>{"wal"});
  auto store = open();
  for (int process = 0; process < 2; ++process) {
    for (int i = 0; i < kFlushes; ++i) {
      // Each process wrote 150 keys of its own, such as "p1_149"; one that is missing would be a
      // flush that reported success but was lost.
      EXPECT_EQ(store->getInt("p" + std::to_string(process) + "_" + std::to_string(i), -1), i);
    }
  }
  const std::int32_t shared = store->getInt("shared", -1);
  // Either process may finish last, but each one's final write is its highest, so only 149 or 1149
  // can remain.
  EXPECT_TRUE(shared == kFlushes - 1 || shared == 1000 + kFlushes - 1) << shared;
}

TEST_F(SettingsFolder, AFlushRefusedWhileAnotherWriterHoldsTheFileKeepsTheChangesForTheNext) {
  auto store = open();
  store->setInt("maxScore", 10);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file().string().c_str(), &other), SQLITE_OK);
  // Takes the write lock at once. A plain BEGIN would wait for the first write before locking, and
  // the flush below would go through.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  EXPECT_FALSE(store->flush());
  EXPECT_TRUE(store->dirty());
  EXPECT_EQ(store->getInt("maxScore"), 10);
  EXPECT_TRUE(log_.contains("flush failed"));

  // Ends the transaction and with it the lock. The next flush must then save the value without its
  // being set again.
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(store->flush());
  EXPECT_FALSE(store->dirty());
  EXPECT_EQ(keysOnDisk(), std::vector<std::string>{"maxScore"});
}

// Records what the store hands over, and refuses on request.
class RecordingBackend : public SettingsBackend {
 public:
  struct Commit {
    std::map<std::string, Value, std::less<>> changed;
    std::map<std::string, bool, std::less<>> deleted;
    bool deleteAll;
  };
  explicit RecordingBackend(std::vector<Commit>& commits, bool& refuse)
      : commits_(commits), refuse_(refuse) {}
  std::map<std::string, Value, std::less<>> loadAll() override { return {{"loaded", 1}}; }
  bool commit(const std::map<std::string, Value, std::less<>>& changed,
              const std::map<std::string, bool, std::less<>>& deleted, bool deleteAll) override {
    // Recorded before the answer is given, so refused attempts count too: commits[0] in the test
    // below is the refused one.
    commits_.push_back({changed, deleted, deleteAll});
    return !refuse_;
  }

 private:
  std::vector<Commit>& commits_;
  bool& refuse_;
};

TEST(SettingsStore, AFlushHandsOverOnlyWhatChangedAndRetriesWhatWasRefused) {
  std::vector<RecordingBackend::Commit> commits;
  bool refuse = true;
  Log log;
  SettingsStore store(std::make_unique<RecordingBackend>(commits, refuse), &log);
  EXPECT_EQ(store.getInt("loaded"), 1);
  // With nothing changed since loading, a flush succeeds without calling the backend at all.
  EXPECT_TRUE(store.flush());
  EXPECT_TRUE(commits.empty());

  store.setInt("a", 1);
  store.deleteKey("loaded");
  EXPECT_FALSE(store.flush());
  EXPECT_EQ(log.lines().size(), 1u);
  // Added after the refusal, so the next commit must merge the old changes with the new: a and b
  // as changed, loaded as deleted.
  store.setInt("b", 2);
  refuse = false;
  EXPECT_TRUE(store.flush());
  ASSERT_EQ(commits.size(), 2u);
  EXPECT_EQ(commits[1].changed.size(), 2u);
  EXPECT_EQ(commits[1].deleted.count("loaded"), 1u);

  store.setInt("a", 3);
  EXPECT_TRUE(store.flush());
  ASSERT_EQ(commits.size(), 3u);
  // Only a is handed over: b and the deletion were accepted by the previous commit and must not be
  // sent again. The explicit std::int32_t picks the integer type of Value.
  EXPECT_EQ(commits[2].changed,
            (std::map<std::string, SettingsBackend::Value, std::less<>>{{"a", std::int32_t{3}}}));
  EXPECT_TRUE(commits[2].deleted.empty());
  EXPECT_FALSE(commits[2].deleteAll);
}

// Sets or clears an environment variable for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied into a string because the text that getenv points to may change or go away once
    // setenv is called.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  // A copy would restore the variable a second time, possibly over a value set in between.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(SettingsStore, TheDefaultFolderFollowsTheXdgDataHome) {
  struct Case {
    const char* xdg;
    const char* expected;
  };
  const Case cases[] = {
      {"/data/xdg", "/data/xdg/vantraxis"},
      {"", "/home/pilot/.local/share/vantraxis"},
      {nullptr, "/home/pilot/.local/share/vantraxis"},
      {"relative/dir", "/home/pilot/.local/share/vantraxis"},
  };
  // Fixed for all cases so that the expected fallback does not depend on who runs the test; the
  // inner variable is restored after each pass.
  ScopedEnv home("HOME", "/home/pilot");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(SettingsStore::defaultFolder(), fs::path(c.expected));
  }
}

}  // namespace
}  // namespace vx
