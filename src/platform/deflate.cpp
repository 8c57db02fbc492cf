#include "platform/deflate.h"

#include <zlib.h>

namespace vx {

std::vector<std::uint8_t> deflateBytes(std::span<const std::uint8_t> data) {
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  std::vector<std::uint8_t> packed(size);
  if (compress2(packed.data(), &size, data.data(), static_cast<uLong>(data.size()),
                Z_BEST_COMPRESSION) != Z_OK)
    return {};
  packed.resize(size);
  return packed;
}

std::optional<std::vector<std::uint8_t>> inflateBytes(std::span<const std::uint8_t> packed,
                                                      std::size_t size) {
  std::vector<std::uint8_t> data(size);
  uLongf got = static_cast<uLongf>(size);
  uLong used = static_cast<uLong>(packed.size());
  // A buffer one byte short of what the stream holds ends in Z_BUF_ERROR, so a stream that
  // unpacks to more than `size` is refused too.
  if (uncompress2(data.data(), &got, packed.data(), &used) != Z_OK || got != size ||
      used != packed.size())
    return std::nullopt;
  return data;
}

std::uint32_t crc32Of(std::span<const std::uint8_t> data) {
  return static_cast<std::uint32_t>(
      crc32(crc32(0L, Z_NULL, 0), data.data(), static_cast<uInt>(data.size())));
}

}  // namespace vx
