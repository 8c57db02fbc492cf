// One copy of the game per data folder: two copies saving into one store would each overwrite the
// other's progress. The lock is an advisory lock on a file in the folder; the kernel lets go of it
// when the process ends in any way, so a killed game never leaves a stale lock behind.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace vx::store_keeping {

class DataFolderLock {
 public:
  enum class Outcome { Held, InUse, Unavailable };
  struct Attempt {
    Outcome outcome = Outcome::Unavailable;
    std::unique_ptr<DataFolderLock> lock;  // set when held
    std::string message;                   // what to tell the player when not held
  };

  // Takes the folder's lock without waiting. Unavailable when no lock file can be had (a
  // read-only folder, where the store saves nothing anyway).
  static Attempt acquire(const std::filesystem::path& folder);

  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  explicit DataFolderLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace vx::store_keeping
