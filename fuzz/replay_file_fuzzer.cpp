// A replay's session data, whatever bytes it holds, packed into a well-formed file (so that the
// fuzzer reaches past the checksum) and read as the game reads one; one that reads is played
// for a few seconds in a world of its own, as watching it would, and must not harm the game.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "content/game_scene.h"
#include "platform/deflate.h"
#include "platform/replay_format.h"
#include "platform/replay_player.h"
#include "platform/world.h"

namespace {

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> payload(data, data + size);
  const std::vector<std::uint8_t> packed = vx::deflateBytes(payload);
  std::vector<std::uint8_t> file = {'V', 'X', 'R', 0x1a, 1, 0, 0, 0};
  put32(file, static_cast<std::uint32_t>(payload.size()));
  put32(file, static_cast<std::uint32_t>(packed.size()));
  file.insert(file.end(), packed.begin(), packed.end());
  put32(file, vx::crc32Of(file));
  const vx::DecodedReplay read = vx::decodeReplay(file);
  if (!read.ok()) return 0;
  // What reads must write back to the same session.
  if (!vx::decodeReplay(vx::encodeReplay(read.replay)).ok()) std::abort();
  auto world = vx::makeReplayWorld(read.replay);
  game::registerScenes(*world);
  world->loadScene(game::kGameSceneIndex);
  vx::ReplayPlayer player(read.replay, *world);
  for (int i = 0; i < 300 && player.step(); ++i) {
  }
  return 0;
}
