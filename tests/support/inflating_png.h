// A PNG that is one pixel by its header, while its compressed pixel data inflates to `inflated`
// bytes of zeros: a small file that costs a careless decoder as much work as a vast picture.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vx::testing {

inline void appendChunk(std::vector<std::uint8_t>& png, const char* type,
                        const std::vector<std::uint8_t>& data) {
  const auto length = static_cast<std::uint32_t>(data.size());
  for (int shift = 24; shift >= 0; shift -= 8)
    png.push_back(static_cast<std::uint8_t>(length >> shift));
  std::vector<std::uint8_t> body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  png.insert(png.end(), body.begin(), body.end());
  const auto crc =
      static_cast<std::uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size())));
  for (int shift = 24; shift >= 0; shift -= 8)
    png.push_back(static_cast<std::uint8_t>(crc >> shift));
}

inline std::vector<std::uint8_t> inflatingPng(std::size_t inflated) {
  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // 1 x 1, 8 bits, RGBA, not interlaced: five bytes of pixel data in all.
  appendChunk(png, "IHDR", {0, 0, 0, 1, 0, 0, 0, 1, 8, 6, 0, 0, 0});
  z_stream stream{};
  deflateInit(&stream, Z_BEST_COMPRESSION);
  const std::vector<std::uint8_t> zeros(1 << 20, 0);
  std::vector<std::uint8_t> deflated;
  std::vector<std::uint8_t> out(1 << 16);
  for (std::size_t done = 0; done < inflated;) {
    const std::size_t now = std::min(zeros.size(), inflated - done);
    done += now;
    stream.next_in = const_cast<Bytef*>(zeros.data());
    stream.avail_in = static_cast<uInt>(now);
    const int flush = done == inflated ? Z_FINISH : Z_NO_FLUSH;
    do {
      stream.next_out = out.data();
      stream.avail_out = static_cast<uInt>(out.size());
      deflate(&stream, flush);
      deflated.insert(deflated.end(), out.data(), out.data() + (out.size() - stream.avail_out));
    } while (stream.avail_out == 0);
  }
  deflateEnd(&stream);
  appendChunk(png, "IDAT", deflated);
  appendChunk(png, "IEND", {});
  return png;
}

}  // namespace vx::testing
