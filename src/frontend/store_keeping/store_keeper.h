// The desktop and headless games' hold on their data folder: the folder's lock for the game's
// life, the store opened on a background writer, a save of changed values every few seconds, and
// word to the player (log, standard error, a notice in the window) when saving stops working.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "frontend/store_keeping/background_writer.h"
#include "frontend/store_keeping/data_folder_lock.h"
#include "platform/settings_store.h"

namespace vx {
class Log;
}

namespace vx::store_keeping {

class StoreKeeper {
 public:
  using Clock = std::chrono::steady_clock;
  // Changed values wait at most this long for a save of their own.
  static constexpr Clock::duration kSaveEvery = std::chrono::seconds(3);

  struct Opened {
    std::unique_ptr<StoreKeeper> keeper;  // null when another copy owns the folder
    std::unique_ptr<SettingsStore> store;
    std::string inUse;  // then: what to tell the player
  };
  // Locks the folder and opens its store. What the opening found goes to `log`.
  static Opened open(const std::filesystem::path& folder, Log& log,
                     BackgroundWriter::Timing timing = {});

  StoreKeeper(const StoreKeeper&) = delete;
  StoreKeeper& operator=(const StoreKeeper&) = delete;

  // Once a frame, on the game's thread: saves changed values every few seconds and passes on
  // what the writer had to say.
  void tick(SettingsStore& store, Log& log, Clock::time_point now = Clock::now());
  // A short line for the window while saving is not working; empty otherwise.
  const std::string& notice() const { return notice_; }

 private:
  StoreKeeper() = default;

  std::unique_ptr<DataFolderLock> lock_;
  // Owned by the store, which the game ends before this; none where the store is written on the
  // game's thread.
  [[maybe_unused]] BackgroundWriter* writer_ = nullptr;
  Clock::time_point lastSave_ = Clock::now();
  // Where saves are written on the game's thread: the wait before the next try, longer after
  // each refusal.
  [[maybe_unused]] Clock::duration retryDelay_ = kSaveEvery;
  std::string notice_;
};

}  // namespace vx::store_keeping
