// Reading and writing replay files on disk (the desktop's and the headless runner's, and node's
// through its file system).
#pragma once

#include <filesystem>
#include <string>

#include "platform/replay.h"
#include "platform/replay_format.h"

namespace game {

// The replay in `path`, or why it cannot be played (one line: "cannot be read", "is cut
// short", ...).
vx::DecodedReplay readReplayFile(const std::filesystem::path& path);
// Writes the file whole (through a temporary beside it, so a reader never sees half of it);
// empty, or why it failed.
std::string writeReplayFile(const std::filesystem::path& path, const vx::Replay& replay);

}  // namespace game
