// The replay file (docs/replay-format.md): a magic, the format's version, the sizes, the
// session packed with zlib, and a CRC-32 of everything before it. A file that is not one, is
// cut short, is damaged or comes from a newer format is refused with one line saying which.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/replay.h"

namespace vx {

inline constexpr std::uint8_t kReplayMagic[4] = {'V', 'X', 'R', 0x1a};
inline constexpr std::uint16_t kReplayFormatVersion = 1;
// Larger sessions are refused rather than unpacked (some 400 hours of play).
inline constexpr std::uint32_t kMostReplayBytes = 64u << 20;
// ... and so are longer ones: some 77 hours at 60 frames a second.
inline constexpr std::int64_t kMostReplayFrames = std::int64_t{1} << 24;

std::vector<std::uint8_t> encodeReplay(const Replay& replay);

struct DecodedReplay {
  Replay replay;
  std::string error;  // empty when the file was read
  bool ok() const { return error.empty(); }
};
DecodedReplay decodeReplay(std::span<const std::uint8_t> file);

}  // namespace vx
