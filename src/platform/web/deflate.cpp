// The browser's and node's twin of deflate.cpp: there is no zlib to link there, so the packing
// is done by the JavaScript around the game, node's own zlib or, in the page, pako (the page's
// npm dependency, loaded before the game). Both write and read the same zlib streams as the
// native game. The CRC-32 is the same polynomial as zlib's.
#include "platform/deflate.h"

#include <emscripten.h>

#include <array>

namespace vx {
namespace {

// Packs or unpacks the bytes at `data` and keeps the result for vx_zlib_take; returns its length,
// or -1 when the data would not unpack. (clang-format would split JavaScript's operators.)
// clang-format off
EM_JS(int, vx_zlib_run, (int pack, const std::uint8_t* data, int size, int most), {
  var input = HEAPU8.slice(data, data + size);
  var zlib = typeof pako != "undefined" ? pako : null;
  if (!zlib && typeof require == "function") {
    var node = require("zlib");
    zlib = {
      deflate: function(d, o) { return node.deflateSync(d, o); },
      inflate: function(d) { return node.inflateSync(d, {maxOutputLength: most}); }
    };
  }
  try {
    Module.vxZlibResult = pack ? zlib.deflate(input, {level: 9}) : zlib.inflate(input);
  } catch (e) {
    Module.vxZlibResult = null;
    return -1;
  }
  return Module.vxZlibResult.length;
});

EM_JS(void, vx_zlib_take, (std::uint8_t* out), {
  HEAPU8.set(Module.vxZlibResult, out);
  Module.vxZlibResult = null;
});
// clang-format on

std::optional<std::vector<std::uint8_t>> run(bool pack, std::span<const std::uint8_t> data,
                                             std::size_t most) {
  const int size =
      vx_zlib_run(pack ? 1 : 0, data.data(), static_cast<int>(data.size()), static_cast<int>(most));
  if (size < 0) return std::nullopt;
  std::vector<std::uint8_t> result(static_cast<std::size_t>(size));
  vx_zlib_take(result.data());
  return result;
}

std::array<std::uint32_t, 256> crcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

}  // namespace

std::vector<std::uint8_t> deflateBytes(std::span<const std::uint8_t> data) {
  auto packed = run(true, data, 0);
  return packed ? std::move(*packed) : std::vector<std::uint8_t>();
}

std::optional<std::vector<std::uint8_t>> inflateBytes(std::span<const std::uint8_t> packed,
                                                      std::size_t size) {
  // One byte more than expected is enough to tell that the stream holds too much.
  auto data = run(false, packed, size + 1);
  if (!data || data->size() != size) return std::nullopt;
  return data;
}

std::uint32_t crc32Of(std::span<const std::uint8_t> data) {
  static const std::array<std::uint32_t, 256> table = crcTable();
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::uint8_t b : data) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

}  // namespace vx
