/*
 * Takes an exclusive flock on a file in the data folder and ties it to an open descriptor, which
 * the returned lock object owns until it is destroyed.
 */
#include "frontend/store_keeping/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vx::store_keeping {

DataFolderLock::Attempt DataFolderLock::acquire(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / "settings.lock";
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // An existing lock file in a folder we may only read still serves as a lock.
  if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  Attempt attempt;
  if (fd < 0) {
    attempt.message = "cannot lock the data folder " + folder.string() + " (" + file.string() +
                      ": " + std::strerror(errno) + ")";
    return attempt;
  }
  int rc = 0;
  do {
    // LOCK_NB makes a held lock fail at once instead of blocking the start; only an interrupted
    // call is repeated.
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    // Saved first, because close may overwrite errno.
    const int why = errno;
    ::close(fd);
    if (why == EWOULDBLOCK) {
      attempt.outcome = Outcome::InUse;
      attempt.message = "the data folder " + folder.string() +
                        " is in use by another copy of the game; close it first, or start this "
                        "one with --memory-store";
    } else {
      attempt.message =
          "cannot lock the data folder " + folder.string() + " (" + std::strerror(why) + ")";
    }
    return attempt;
  }
  attempt.outcome = Outcome::Held;
  attempt.lock.reset(new DataFolderLock(fd));
  return attempt;
}

// Closing the descriptor releases the flock. The file stays in the folder, and its mere presence
// locks nothing.
DataFolderLock::~DataFolderLock() { ::close(fd_); }

}  // namespace vx::store_keeping
