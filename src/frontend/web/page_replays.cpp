/*
 * Turns replays into bytes and back at the border between the game and the browser. PageShelf
 * keeps them in localStorage as text, while offerReplayFile hands one out as a file. In the other
 * direction, bytes from the page wait in `opened` until takeOpenedReplayFile collects them. The
 * page can also ask for the session through the callbacks that exposeReplays sets; until then it
 * gets 0 for both questions.
 */
#include "frontend/web/page_replays.h"

#include <emscripten/emscripten.h>

#include <string>

#include "platform/replay_format.h"

namespace vx::web {
namespace {

// Holds one file at most: a second one arriving before the first is taken replaces it.
std::optional<std::vector<std::uint8_t>> opened;
std::function<vx::Replay()> session;
std::function<bool()> watching;

// The kept file's bytes, base64 in one storage item each; the length (or -1 when there is
// none), the bytes themselves taken by vx_shelf_take. (clang-format would split JavaScript's
// operators.)
// clang-format off
EM_JS(int, vx_shelf_find, (const char* name), {
  try {
    var text = localStorage.getItem("vantraxis-replay-" + UTF8ToString(name));
    if (text == null) return -1;
    var binary = atob(text);
    var bytes = new Uint8Array(binary.length);
    // atob gives one character per byte, each with a code from 0 to 255, so the codes are the
    // bytes.
    for (var i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
    Module.vxShelfBytes = bytes;
    return bytes.length;
  } catch (e) {
    // Refused storage and text that is not base64 both count as no kept replay.
    return -1;
  }
});

// Needs a vx_shelf_find that succeeded just before, and room at `out` for the length it returned.
EM_JS(void, vx_shelf_take, (std::uint8_t* out), {
  HEAPU8.set(Module.vxShelfBytes, out);
  Module.vxShelfBytes = null;
});

EM_JS(void, vx_shelf_put, (const char* name, const std::uint8_t* data, int size), {
  var binary = "";
  for (var i = 0; i < size; ++i) binary += String.fromCharCode(HEAPU8[data + i]);
  try {
    localStorage.setItem("vantraxis-replay-" + UTF8ToString(name), btoa(binary));
  } catch (e) {
    // A full storage keeps the older best: the run itself is saved all the same.
  }
});

// The slice copies the bytes out of the heap, since sharing and downloading go on after the
// caller's vector is gone. The stamp is UTC cut to 15 characters: eight date digits, a dash and
// six time digits.
EM_JS(void, vx_offer_file, (const std::uint8_t* data, int size, int share), {
  var bytes = HEAPU8.slice(data, data + size);
  var stamp = new Date().toISOString().replace(/[-:]/g, "").replace("T", "-").slice(0, 15);
  var name = "vantraxis-replay-" + stamp + ".vxr";
  var file = new File([bytes], name, {type: "application/octet-stream"});
  if (share && navigator.canShare && navigator.canShare({files: [file]})) {
    // A share that fails or is called off ends quietly, with no download in its place.
    navigator.share({files: [file], title: "A Vantraxis run"}).catch(function() {});
    return;
  }
  var link = document.createElement("a");
  link.href = URL.createObjectURL(file);
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(function() { URL.revokeObjectURL(link.href); }, 10000);
});
EM_JS(void, vx_stash_replay, (const std::uint8_t* data, int size), {
  Module.vxReplayFile = HEAPU8.slice(data, data + size);
});
// clang-format on

class PageShelf : public game::ReplayShelf {
 public:
  std::optional<vx::Replay> load(std::string_view name) override {
    const int size = vx_shelf_find(std::string(name).c_str());
    if (size < 0) return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    vx_shelf_take(bytes.data());
    vx::DecodedReplay read = vx::decodeReplay(bytes);
    if (!read.ok()) return std::nullopt;
    return std::move(read.replay);
  }
  void save(std::string_view name, const vx::Replay& replay) override {
    const std::vector<std::uint8_t> bytes = vx::encodeReplay(replay);
    vx_shelf_put(std::string(name).c_str(), bytes.data(), static_cast<int>(bytes.size()));
  }
};

}  // namespace

std::unique_ptr<game::ReplayShelf> pageShelf() { return std::make_unique<PageShelf>(); }

void offerReplayFile(const vx::Replay& replay, bool share) {
  const std::vector<std::uint8_t> bytes = vx::encodeReplay(replay);
  vx_offer_file(bytes.data(), static_cast<int>(bytes.size()), share ? 1 : 0);
}

std::optional<std::vector<std::uint8_t>> takeOpenedReplayFile() {
  std::optional<std::vector<std::uint8_t>> file = std::move(opened);
  // A moved-from optional still counts as full, so without the reset the next call would return an
  // empty file.
  opened.reset();
  return file;
}

void exposeReplays(std::function<vx::Replay()> sessionNow, std::function<bool()> watchingNow) {
  session = std::move(sessionNow);
  watching = std::move(watchingNow);
}

}  // namespace vx::web

extern "C" EMSCRIPTEN_KEEPALIVE int vx_page_replay() {
  // Calling an empty std::function is an error, so the page gets 0 and nothing is stashed.
  if (!vx::web::session) return 0;
  const std::vector<std::uint8_t> bytes = vx::encodeReplay(vx::web::session());
  vx::web::vx_stash_replay(bytes.data(), static_cast<int>(bytes.size()));
  return static_cast<int>(bytes.size());
}

extern "C" EMSCRIPTEN_KEEPALIVE int vx_page_watching() {
  return vx::web::watching && vx::web::watching() ? 1 : 0;
}

extern "C" EMSCRIPTEN_KEEPALIVE void vx_page_open_replay(const std::uint8_t* bytes, int size) {
  if (size < 0) return;
  // Copied, so the game does not depend on the page's buffer after this call.
  vx::web::opened = std::vector<std::uint8_t>(bytes, bytes + size);
}
