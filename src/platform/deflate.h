// Whole-buffer compression in the zlib format, and the CRC-32 that checks a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vx {

std::vector<std::uint8_t> deflateBytes(std::span<const std::uint8_t> data);
// Nothing when the data is not a whole zlib stream that unpacks to exactly `size` bytes.
std::optional<std::vector<std::uint8_t>> inflateBytes(std::span<const std::uint8_t> packed,
                                                      std::size_t size);
std::uint32_t crc32Of(std::span<const std::uint8_t> data);

}  // namespace vx
