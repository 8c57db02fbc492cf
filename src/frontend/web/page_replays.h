// Replays in the page: the best runs kept in the browser's storage, a watched replay handed to
// the player as a .vxr file (sent through the Web Share API where the phone can share files,
// downloaded elsewhere), and a file the player picked or dropped on the page.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "frontend/replay/replay_keeper.h"

namespace vx::web {

std::unique_ptr<game::ReplayShelf> pageShelf();
// `share`: through the share sheet when there is one; the download otherwise.
void offerReplayFile(const vx::Replay& replay, bool share);
// A file the page was given since the last call (see vx_page_open_replay).
std::optional<std::vector<std::uint8_t>> takeOpenedReplayFile();
// What the page's tests read (window.vantraxis.replayFile() and .watching()): the session so
// far as a file, and whether a replay is being watched.
void exposeReplays(std::function<vx::Replay()> session, std::function<bool()> watching);

}  // namespace vx::web

// The page hands over a picked or dropped file's bytes; they are read at the next frame.
extern "C" void vx_page_open_replay(const std::uint8_t* bytes, int size);
extern "C" int vx_page_replay();
extern "C" int vx_page_watching();
