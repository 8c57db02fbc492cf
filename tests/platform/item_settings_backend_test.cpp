// Tests of the settings kept in one text item: through the store as the game uses it, over a slot
// that can refuse writes, and over files in a folder.
#include "platform/item_settings_backend.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "platform/file_item_slot.h"
#include "platform/log.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

// Copies set aside take this name with ".corrupt-" and a number after it.
constexpr const char* kItem = "vantraxis.settings";

// Items in a shared map, as two tabs see one localStorage; a write can be made to fail.
struct SharedItems {
  // The transparent comparison lets a string_view be looked up without building a string first.
  std::map<std::string, std::string, std::less<>> items;
  std::set<std::string, std::less<>> refused;     // names whose writes fail
  std::set<std::string, std::less<>> unreadable;  // names whose reads fail
  int writes = 0;
};

// Each store gets its own slot, but the slots hold a reference to one SharedItems. Items therefore
// outlive the stores, and two stores can meet on the same item.
class MapSlot final : public SettingsItemSlot {
 public:
  explicit MapSlot(SharedItems& shared) : shared_(shared) {}
  Reading read(std::string_view name) override {
    // An error text marks an item that is there but cannot be read. An absent item gives neither
    // text nor error, and the two must stay distinct, because only the absent one may be written.
    if (shared_.unreadable.count(name) > 0) return {std::nullopt, "storage switched off"};
    auto it = shared_.items.find(name);
    if (it == shared_.items.end()) return {};
    return {it->second, {}};
  }
  bool write(std::string_view name, std::string_view text) override {
    // Attempts are counted, refused ones included.
    ++shared_.writes;
    if (shared_.refused.count(name) > 0) return false;
    // This guards every test that uses the slot: a write over an item that could not be read fails
    // the test even if nothing else notices.
    if (shared_.unreadable.count(name) > 0) ADD_FAILURE() << "wrote over unreadable " << name;
    shared_.items.insert_or_assign(std::string(name), std::string(text));
    return true;
  }

 private:
  SharedItems& shared_;
};

class ItemSettings : public ::testing::Test {
 protected:
  // Each call stands for a restart: a new backend and store over the same items, with one log that
  // goes on collecting.
  std::unique_ptr<SettingsStore> open() {
    auto backend = ItemSettingsBackend::open(std::make_unique<MapSlot>(shared_), kItem, log_);
    return std::make_unique<SettingsStore>(std::move(backend), &log_);
  }
  std::size_t count(LogLevel level) const {
    std::size_t count = 0;
    for (const Log::Line& line : log_.lines()) count += line.level == level ? 1 : 0;
    return count;
  }
  std::size_t warnings() const { return count(LogLevel::Warning); }

  SharedItems shared_;
  Log log_;
};

TEST_F(ItemSettings, ValuesOfEveryTypeSurviveARestart) {
  {
    // No flush is called; leaving the block destroys the store, and that has to save the values.
    auto store = open();
    store->setInt("Stars", std::numeric_limits<std::int32_t>::min());
    store->setFloat("Volume", 0.1f);
    // The format separates fields with tabs and entries with line ends, so a value that holds both
    // must be encoded to come back whole. The quotes and the two-byte letter must survive as well.
    store->setString("Name", "\"Zo\xc3\xab\"\tO'Neil\n");
  }
  auto store = open();
  EXPECT_EQ(store->getInt("Stars"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(store->getFloat("Volume"), 0.1f);
  EXPECT_EQ(store->getString("Name"), "\"Zo\xc3\xab\"\tO'Neil\n");
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(ItemSettings, NothingReachesTheItemBeforeAFlushAndEachFlushRewritesItWhole) {
  auto store = open();
  store->setInt("a", 1);
  EXPECT_EQ(shared_.items.count(kItem), 0u);
  ASSERT_TRUE(store->flush());
  store->setInt("b", 2);
  ASSERT_TRUE(store->flush());
  std::string problem;
  // The item is decoded directly rather than through a store, which shows that the second flush
  // kept "a" although only "b" had changed.
  auto item = decodeSettingsItem(shared_.items.at(kItem), problem);
  ASSERT_TRUE(item) << problem;
  EXPECT_EQ(*item, (SettingsValues{{"a", 1}, {"b", 2}}));
}

TEST_F(ItemSettings, DeletionsAndDeleteAllLastAcrossARestart) {
  {
    auto store = open();
    store->setInt("keep", 1);
    store->setInt("drop", 2);
    store->setString("also", "x");
    ASSERT_TRUE(store->flush());
    // The deletion comes after the flush, so it reaches the item only when the store is destroyed.
    store->deleteKey("drop");
  }
  {
    auto store = open();
    EXPECT_TRUE(store->hasKey("keep"));
    EXPECT_FALSE(store->hasKey("drop"));
    // Deleting everything and then setting a key must keep that order when saved: the old keys go
    // and the new one stays.
    store->deleteAll();
    store->setInt("fresh", 3);
  }
  auto store = open();
  EXPECT_FALSE(store->hasKey("keep"));
  EXPECT_FALSE(store->hasKey("also"));
  EXPECT_EQ(store->getInt("fresh"), 3);
}

TEST_F(ItemSettings, ARefusedWriteLeavesTheOldItemWholeAndTheNextFlushSavesEverything) {
  auto store = open();
  store->setInt("a", 1);
  ASSERT_TRUE(store->flush());
  const std::string before = shared_.items.at(kItem);
  shared_.refused.insert(kItem);
  // The key is set and then deleted while nothing can be saved. The later flush has to carry out
  // the deletion, or the old value 1 would return.
  store->setInt("a", 10);
  store->setInt("b", 20);
  store->deleteKey("a");
  EXPECT_FALSE(store->flush());
  EXPECT_EQ(shared_.items.at(kItem), before);
  EXPECT_TRUE(store->dirty());
  shared_.refused.clear();
  EXPECT_TRUE(store->flush());
  // The first store is closed before the item is opened again, so what is read back is what was
  // saved.
  store.reset();
  auto reopened = open();
  EXPECT_FALSE(reopened->hasKey("a"));
  EXPECT_EQ(reopened->getInt("b"), 20);
}

TEST_F(ItemSettings, ADamagedItemIsKeptAsideByteForByteAndPlayGoesOnWithWhatWasWhole) {
  // A NUL inside, a value out of range, and a tail cut off inside its last line.
  const char raw[] =
      "vantraxis settings 1\n"
      "s\tname\tA\0da\n"
      "i\tStars\t99\n"
      "i\tLives\t99999999999\n"
      "i\tBombs\t12";
  // The length is given because the text holds a NUL, at which a plain C string would end; the
  // minus one drops the literal's own terminator.
  const std::string damaged(raw, sizeof raw - 1);
  shared_.items[kItem] = damaged;
  {
    auto store = open();
    EXPECT_EQ(store->getInt("Stars"), 99);
    // Four bytes are expected: A, the NUL, d and a.
    EXPECT_EQ(store->getString("name"), std::string("A\0da", 4));
    EXPECT_FALSE(store->hasKey("Lives"));
    EXPECT_FALSE(store->hasKey("Bombs")) << "a cut-off value must not be read as a shorter one";
    // One warning covers the whole item, however many of its lines were lost.
    EXPECT_EQ(warnings(), 1u);
    EXPECT_EQ(count(LogLevel::Error), 0u);
    EXPECT_EQ(shared_.items.at(std::string(kItem) + ".corrupt-1"), damaged);
    store->setInt("Lives", 5);
  }
  {
    // The item holds what was read and what was saved since: nothing is set aside again.
    auto store = open();
    EXPECT_EQ(store->getInt("Stars"), 99);
    EXPECT_EQ(store->getInt("Lives"), 5);
    EXPECT_EQ(warnings(), 1u);
  }
  shared_.items[kItem] = "second damage";
  auto store = open();
  EXPECT_EQ(warnings(), 2u);
  // The second copy takes the next number, so the first one is never overwritten.
  EXPECT_EQ(shared_.items.at(std::string(kItem) + ".corrupt-1"), damaged);
  EXPECT_EQ(shared_.items.at(std::string(kItem) + ".corrupt-2"), "second damage");
}

TEST_F(ItemSettings, WindowsLineEndingsCostNoSetting) {
  // The closing line gives the number of settings, two here. The carriage returns still count as
  // damage and cost one warning, but neither value is lost or altered.
  shared_.items[kItem] = "vantraxis settings 1\r\ni\tStars\t7\r\ns\tname\tAda\r\nend 2\r\n";
  auto store = open();
  EXPECT_EQ(store->getInt("Stars"), 7);
  EXPECT_EQ(store->getString("name"), "Ada");
  EXPECT_EQ(warnings(), 1u);
}

TEST_F(ItemSettings, ADamagedItemThatCannotBeKeptAsideOrReplacedIsNeverOverwritten) {
  // The copy aside refused, or the copy made and the damaged item then refusing to be replaced.
  for (const std::string& refused : {std::string(kItem) + ".corrupt-1", std::string(kItem)}) {
    shared_ = SharedItems();
    log_ = Log();
    shared_.items[kItem] = "damaged\ni\tStars\t3\n";
    shared_.refused.insert(refused);
    auto store = open();
    EXPECT_EQ(store->getInt("Stars"), 3) << "play goes on with what was read";
    store->setInt("Stars", 5);
    // A flush reports success here, since the store no longer tries to reach the item. The single
    // error in the log is what tells of it.
    EXPECT_TRUE(store->flush());  // kept in memory only
    store.reset();
    EXPECT_EQ(shared_.items.at(kItem), "damaged\ni\tStars\t3\n") << refused;
    ASSERT_EQ(log_.lines().size(), 1u) << refused;
    EXPECT_EQ(log_.lines().front().level, LogLevel::Error);
    EXPECT_NE(log_.lines().front().text.find("kept in memory only"), std::string::npos);
  }
}

TEST_F(ItemSettings, AnItemThatCannotBeReadIsNeverWrittenOver) {
  // The same encoding is compared at the end, so any change to the stored score would show.
  shared_.items[kItem] = encodeSettingsItem({{"maxScore", 5000}});
  shared_.unreadable.insert(kItem);
  auto store = open();
  EXPECT_FALSE(store->hasKey("maxScore"));
  store->setInt("maxScore", 10);
  EXPECT_TRUE(store->flush());
  store.reset();
  EXPECT_EQ(shared_.items.at(kItem), encodeSettingsItem({{"maxScore", 5000}}));
  // Nothing could be read, so there is nothing to copy: a second item would mean that one was made
  // all the same.
  EXPECT_EQ(shared_.items.size(), 1u) << "nothing set aside either";
  ASSERT_EQ(log_.lines().size(), 1u);
  EXPECT_EQ(log_.lines().front().level, LogLevel::Error);
  EXPECT_NE(log_.lines().front().text.find("storage switched off"), std::string::npos);
  EXPECT_NE(log_.lines().front().text.find("kept in memory only"), std::string::npos);
}

TEST_F(ItemSettings, AnItemThatStopsBeingReadableIsNotWrittenOverAndTheFlushSaysWhy) {
  auto store = open();
  store->setInt("a", 1);
  ASSERT_TRUE(store->flush());
  const std::string before = shared_.items.at(kItem);
  shared_.unreadable.insert(kItem);
  store->setInt("a", 2);
  // Unlike an item that was unreadable from the start, this one was opened normally, so the
  // failure is reported and the change stays pending for the next flush.
  EXPECT_FALSE(store->flush());
  EXPECT_EQ(shared_.items.at(kItem), before);
  ASSERT_FALSE(log_.lines().empty());
  EXPECT_NE(log_.lines().back().text.find("storage switched off"), std::string::npos)
      << log_.lines().back().text;
  shared_.unreadable.clear();
  EXPECT_TRUE(store->flush());
  EXPECT_EQ(open()->getInt("a"), 2);
}

TEST_F(ItemSettings, TwoCopiesOnOneItemKeepEachOthersKeysAndTheLastWriterWinsPerKey) {
  // Both stores open before anything is saved, so the second has never seen the first one's keys
  // when it flushes.
  auto first = open();
  auto second = open();
  first->setInt("first", 1);
  first->setInt("both", 1);
  ASSERT_TRUE(first->flush());
  second->setInt("second", 2);
  second->setInt("both", 2);
  // The flush merges into what the item holds by now: "first" stays, "second" is added, and "both"
  // goes from 1 to 2.
  ASSERT_TRUE(second->flush());
  auto third = open();
  EXPECT_EQ(third->getInt("first"), 1);
  EXPECT_EQ(third->getInt("second"), 2);
  EXPECT_EQ(third->getInt("both"), 2);
}

// Files in a fresh folder per test, removed afterwards.
class ItemFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number and the test's name keep runs at the same time apart, and the removal
    // below clears what a broken-off run with the same name left behind.
    folder_ = fs::temp_directory_path() /
              ("vx_items_" + std::to_string(getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  std::string path(const char* name) const { return (folder_ / name).string(); }

  fs::path folder_;
  FileItemSlot slot_;
};

TEST_F(ItemFiles, AnItemReadsBackExactlyAsWrittenAndLeavesNoOtherFile) {
  // The length, 13, is needed for the bytes after the NUL; the last byte is not valid UTF-8, so
  // the file must be treated as plain bytes.
  const std::string text("line\none\0two\xff", 13);
  // The older text is longer, so a write that failed to shorten the file would leave its tail
  // behind.
  ASSERT_TRUE(slot_.write(path("item"), "an older, longer text that the new one replaces"));
  ASSERT_TRUE(slot_.write(path("item"), text));
  EXPECT_EQ(slot_.read(path("item")).text, text);
  const std::vector<fs::path> files{fs::directory_iterator(folder_), fs::directory_iterator()};
  EXPECT_EQ(files, std::vector<fs::path>{folder_ / "item"});
}

TEST_F(ItemFiles, AMissingItemReadsAsAbsentAndAFolderOrAFailingFileAsUnreadable) {
  const SettingsItemSlot::Reading missing = slot_.read(path("missing"));
  // Absent means no text and no error, which is how a first start looks.
  EXPECT_EQ(missing.text, std::nullopt);
  EXPECT_FALSE(missing.unreadable());
  fs::create_directories(folder_ / "folder");
  EXPECT_TRUE(slot_.read(path("folder")).unreadable());
  // A file whose every read fails, as on a failing disk.
  fs::create_symlink("/proc/self/mem", folder_ / "failing");
  const SettingsItemSlot::Reading failing = slot_.read(path("failing"));
  EXPECT_EQ(failing.text, std::nullopt);
  EXPECT_FALSE(failing.error.empty());
}

TEST_F(ItemFiles, AStoreOverAFileItCannotReadKeepsItsProgressInMemoryAndNeverReplacesIt) {
  Log log;
  fs::create_symlink("/proc/self/mem", folder_ / "settings.txt");
  {
    // The store is given no log of its own, so the one line expected below comes from the backend.
    SettingsStore store(
        ItemSettingsBackend::open(std::make_unique<FileItemSlot>(), path("settings.txt"), log));
    store.setInt("maxScore", 10);
    EXPECT_TRUE(store.flush());
  }
  // Replacing the file would leave an ordinary file where the link was, so the link itself shows
  // that no write landed.
  EXPECT_TRUE(fs::is_symlink(folder_ / "settings.txt")) << "the unreadable file was replaced";
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines().front().level, LogLevel::Error);
  EXPECT_NE(log.lines().front().text.find("kept in memory only"), std::string::npos);
}

TEST_F(ItemFiles, ARefusedWriteSaysWhy) {
  EXPECT_FALSE(slot_.write(path("no-such-folder/item"), "new"));
  EXPECT_NE(slot_.lastError().find("No such file or directory"), std::string::npos)
      << slot_.lastError();
}

TEST_F(ItemFiles, AWriteThatCannotLandLeavesTheOldItemAndNoTemporaryFile) {
  ASSERT_TRUE(slot_.write(path("item"), "old"));
  EXPECT_FALSE(slot_.write(path("no-such-folder/item"), "new"));
  fs::create_directories(folder_ / "taken" / "inner");
  EXPECT_FALSE(slot_.write(path("taken"), "new"));  // a non-empty folder is in the way
  EXPECT_EQ(slot_.read(path("item")).text, "old");
  std::size_t files = 0;
  // Only regular files are counted, which leaves out the folder "taken"; the one that remains is
  // "item".
  for (const auto& entry : fs::directory_iterator(folder_)) files += entry.is_regular_file();
  EXPECT_EQ(files, 1u);
}

TEST_F(ItemFiles, AStoreOverFilesKeepsItsValuesAndSetsADamagedFileAside) {
  Log log;
  const std::string item = path("settings.txt");
  {
    SettingsStore store(ItemSettingsBackend::open(std::make_unique<FileItemSlot>(), item, log));
    // Negative zero compares equal to zero, so only its sign bit can show that it came back
    // exactly. The fallback of 1 is positive, so a missing key would fail the check too.
    store.setFloat("Volume", -0.0f);
    store.setString("Name", "\xe6\xbc\xa2");
  }
  {
    SettingsStore store(ItemSettingsBackend::open(std::make_unique<FileItemSlot>(), item, log));
    EXPECT_TRUE(std::signbit(store.getFloat("Volume", 1.0f)));
    EXPECT_EQ(store.getString("Name"), "\xe6\xbc\xa2");
  }
  std::ofstream(item, std::ios::trunc) << "not settings";
  SettingsStore store(ItemSettingsBackend::open(std::make_unique<FileItemSlot>(), item, log));
  EXPECT_FALSE(store.hasKey("Name"));
  EXPECT_EQ(slot_.read(item + ".corrupt-1").text, "not settings");
  ASSERT_EQ(log.lines().size(), 1u);
  // A warning is enough here, because the copy was made and the store can go on saving; an error
  // is kept for stores that live in memory only.
  EXPECT_EQ(log.lines().front().level, LogLevel::Warning);
}

}  // namespace
}  // namespace vx
