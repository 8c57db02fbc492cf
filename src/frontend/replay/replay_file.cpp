/*
 * Moves replays between disk and memory, leaving the packing to decodeReplay and encodeReplay.
 * Failures come back as text rather than exceptions from the file calls, and an empty string from
 * writeReplayFile means success.
 */
#include "frontend/replay/replay_file.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace game {

vx::DecodedReplay readReplayFile(const std::filesystem::path& path) {
  vx::DecodedReplay result;
  std::error_code error;
  // A missing path is no folder either, so it falls through to the open below and is reported
  // there.
  if (std::filesystem::is_directory(path, error)) {
    result.error = "is a folder, not a replay";
    return result;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    result.error = "cannot be read";
    return result;
  }
  // Read at most a little more than the largest packed file the format allows.
  std::vector<std::uint8_t> bytes;
  char buffer[1 << 16];
  // The last, short read fails but still delivers bytes, hence the gcount test: 70000 bytes arrive
  // as 65536, then 4464, then none.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    bytes.insert(bytes.end(), buffer, buffer + in.gcount());
    if (bytes.size() > 2 * std::size_t{vx::kMostReplayBytes}) {
      result.error = "is too large to be a replay";
      return result;
    }
  }
  if (in.bad()) {
    result.error = "cannot be read";
    return result;
  }
  return vx::decodeReplay(bytes);
}

std::string writeReplayFile(const std::filesystem::path& path, const vx::Replay& replay) {
  const std::vector<std::uint8_t> bytes = vx::encodeReplay(replay);
  std::filesystem::path temporary = path;
  temporary += ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return "cannot write " + temporary.string();
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closed before the test because buffered bytes may reach the disk only now, and a full disk
    // would otherwise go unnoticed.
    out.close();
    if (!out) return "cannot write " + temporary.string();
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    return "cannot write " + path.string();
  }
  return {};
}

}  // namespace game
