// The lock where the runtime has no flock (node): the lock file is created only if absent, holding
// the owner's process id, and removed when the owner ends. A file left by an owner that was killed
// names a process that is gone, and the next copy takes it over.
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <string>

#include "frontend/store_keeping/data_folder_lock.h"

namespace vx::store_keeping {
namespace {

// clang-format off
// "" once held; "in use" while a live process owns it; else why it cannot be had. The runtime's
// own process id is made up, so node's real one is written and checked.
EM_JS(char*, take_folder_lock, (const char* path), {
  const fs = require("fs");
  const file = UTF8ToString(path);
  const alive = function(pid) {
    try {
      process.kill(pid, 0);
      return true;
    } catch (error) {
      return error.code === "EPERM";
    }
  };
  const answer = function(text) { return allocateUTF8(text); };
  for (let attempt = 0; attempt < 3; ++attempt) {
    try {
      const fd = fs.openSync(file, "wx", 0o644);
      fs.writeSync(fd, String(process.pid) + "\n");
      fs.closeSync(fd);
      Module.vxFolderLock = file;
      return answer("");
    } catch (error) {
      if (error.code !== "EEXIST") return answer(error.message);
    }
    let owner = NaN;
    try {
      owner = parseInt(fs.readFileSync(file, "utf8"), 10);
    } catch (error) {
      if (error.code === "ENOENT") continue;
      return answer(error.message);
    }
    // A file without an id is one that its owner is still writing, or one cut short by a crash.
    if (isNaN(owner)) {
      let age = 0;
      try { age = Date.now() - fs.statSync(file).mtimeMs; } catch (error) { continue; }
      if (age < 2000) return answer("in use");
    } else if (owner !== process.pid && alive(owner)) {
      return answer("in use");
    }
    try { fs.unlinkSync(file); } catch (error) { if (error.code !== "ENOENT") return answer(error.message); }
  }
  return answer("in use");
});

EM_JS(void, drop_folder_lock, (), {
  const file = Module.vxFolderLock;
  if (!file) return;
  Module.vxFolderLock = undefined;
  try {
    const fs = require("fs");
    if (parseInt(fs.readFileSync(file, "utf8"), 10) === process.pid) fs.unlinkSync(file);
  } catch (error) {
  }
});
// clang-format on

}  // namespace

DataFolderLock::Attempt DataFolderLock::acquire(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / "settings.lock";
  char* said = take_folder_lock(file.c_str());
  const std::string answer(said);
  std::free(said);
  Attempt attempt;
  if (answer.empty()) {
    attempt.outcome = Outcome::Held;
    attempt.lock.reset(new DataFolderLock(0));
  } else if (answer == "in use") {
    attempt.outcome = Outcome::InUse;
    attempt.message = "the data folder " + folder.string() +
                      " is in use by another copy of the game; close it first, or start this "
                      "one with --memory-store";
  } else {
    attempt.message = "cannot lock the data folder " + folder.string() + " (" + answer + ")";
  }
  return attempt;
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) drop_folder_lock();
}

}  // namespace vx::store_keeping
