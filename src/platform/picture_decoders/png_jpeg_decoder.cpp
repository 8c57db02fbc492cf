// PNG through libpng's simplified reader and JPEG through libjpeg(-turbo); both report errors
// instead of aborting, and both see the declared size before a pixel is decoded.
#include "platform/picture_decoder.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// jpeglib.h uses size_t and FILE without including their headers.
#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

namespace vx {

namespace {

bool startsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> prefix) {
  if (bytes.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (bytes[i] != prefix[i]) return false;
  }
  return true;
}

constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t kJpegStart[] = {0xFF, 0xD8, 0xFF};

std::string sizeText(std::uint32_t width, std::uint32_t height) {
  return std::to_string(width) + "x" + std::to_string(height);
}

std::uint32_t bigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
         (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

// The pixel data's size once inflated, from the header alone: a row of filter byte and samples
// per line of each interlacing pass. Zero for a header that no decoder would accept.
std::uint64_t inflatedSize(std::uint32_t width, std::uint32_t height, int bitDepth, int colourType,
                           bool interlaced) {
  int channels = 0;
  switch (colourType) {
    case 0:
    case 3:
      channels = 1;
      break;
    case 2:
      channels = 3;
      break;
    case 4:
      channels = 2;
      break;
    case 6:
      channels = 4;
      break;
    default:
      return 0;
  }
  const std::uint64_t bits = static_cast<std::uint64_t>(channels) * static_cast<unsigned>(bitDepth);
  const auto rows = [bits](std::uint64_t w, std::uint64_t h) -> std::uint64_t {
    return w == 0 || h == 0 ? 0 : h * (1 + (w * bits + 7) / 8);
  };
  if (!interlaced) return rows(width, height);
  // Adam7: each pass's first column and row, and its steps.
  static constexpr int kPass[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                      {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
  std::uint64_t total = 0;
  for (const auto& pass : kPass) {
    const std::uint64_t w =
        width > static_cast<std::uint32_t>(pass[0]) ? (width - pass[0] + pass[2] - 1) / pass[2] : 0;
    const std::uint64_t h = height > static_cast<std::uint32_t>(pass[1])
                                ? (height - pass[1] + pass[3] - 1) / pass[3]
                                : 0;
    total += rows(w, h);
  }
  return total;
}

// True when the compressed pixel data inflates to no more than `limit` bytes. Inflating stops
// the moment it passes the limit, so a few megabytes that would inflate to gigabytes cost no more
// than the picture's own size.
bool inflatesWithin(std::string_view deflated, std::uint64_t limit) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return false;
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(deflated.data()));
  stream.avail_in = static_cast<uInt>(deflated.size());
  std::vector<Bytef> scratch(64 * 1024);
  std::uint64_t produced = 0;
  int rc = Z_OK;
  while (rc == Z_OK && produced <= limit) {
    stream.next_out = scratch.data();
    stream.avail_out = static_cast<uInt>(scratch.size());
    rc = inflate(&stream, Z_NO_FLUSH);
    produced += scratch.size() - stream.avail_out;
    if (rc == Z_BUF_ERROR && stream.avail_in == 0) rc = Z_STREAM_END;  // cut short: libpng says
  }
  inflateEnd(&stream);
  return produced <= limit && rc != Z_OK;
}

// The PNG cut down to what a picture needs, or nothing with `error` set. Text, colour profiles
// and other extra chunks are dropped: several of them are compressed too, and none changes the
// badge. The pixel data must not inflate past what the header's size needs.
std::optional<std::vector<std::uint8_t>> boundedPng(std::span<const std::uint8_t> bytes,
                                                    std::string& error) {
  static constexpr std::string_view kKept[] = {"IHDR", "PLTE", "tRNS", "gAMA",
                                               "cHRM", "sRGB", "IDAT", "IEND"};
  std::vector<std::uint8_t> out(bytes.begin(), bytes.begin() + 8);
  std::string deflated;
  std::uint64_t limit = 0;
  bool ended = false;
  for (std::size_t at = 8; !ended;) {
    if (at + 12 > bytes.size()) {
      error = "a PNG cut short";
      return std::nullopt;
    }
    const std::uint32_t length = bigEndian32(bytes, at);
    const std::string_view type(reinterpret_cast<const char*>(bytes.data() + at + 4), 4);
    if (length > bytes.size() - at - 12) {
      error = "a PNG cut short";
      return std::nullopt;
    }
    const std::size_t chunk = 12 + std::size_t{length};
    if (type == "IHDR" && length == 13 && out.size() == 8) {
      const std::uint8_t* header = bytes.data() + at + 8;
      limit = inflatedSize(bigEndian32(bytes, at + 8), bigEndian32(bytes, at + 12), header[8],
                           header[9], header[12] != 0);
    } else if (type == "IDAT") {
      deflated.append(reinterpret_cast<const char*>(bytes.data() + at + 8), length);
    } else if (type == "IEND") {
      ended = true;
    }
    bool kept = false;
    for (std::string_view name : kKept) kept = kept || type == name;
    // A critical chunk of a kind unknown here would change the picture: refused, not dropped.
    if (!kept && (type[0] & 0x20) == 0) {
      error = "a PNG with a chunk unknown here";
      return std::nullopt;
    }
    if (kept) out.insert(out.end(), bytes.begin() + at, bytes.begin() + at + chunk);
    at += chunk;
  }
  if (limit == 0) {
    error = "a PNG without a usable header";
    return std::nullopt;
  }
  if (!inflatesWithin(deflated, limit)) {
    error = "its pixel data is larger than its size";
    return std::nullopt;
  }
  return out;
}

PictureDecoding decodePng(std::span<const std::uint8_t> bytes, int maxSide) {
  // The header chunk must come first; its size is checked before libpng allocates anything.
  if (bytes.size() < 24 || bytes[12] != 'I' || bytes[13] != 'H' || bytes[14] != 'D' ||
      bytes[15] != 'R') {
    return {std::nullopt, "a PNG without its header"};
  }
  const std::uint32_t width = bigEndian32(bytes, 16);
  const std::uint32_t height = bigEndian32(bytes, 20);
  const auto limit = static_cast<std::uint32_t>(maxSide);
  if (width > limit || height > limit) {
    return {std::nullopt, "too large: " + sizeText(width, height)};
  }
  std::string error;
  const std::optional<std::vector<std::uint8_t>> bounded = boundedPng(bytes, error);
  if (!bounded) return {std::nullopt, std::move(error)};
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bounded->data(), bounded->size())) {
    return {std::nullopt, image.message};
  }
  image.format = PNG_FORMAT_RGBA;
  DecodedPicture picture;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) {
    error = image.message;
    png_image_free(&image);
    return {std::nullopt, std::move(error)};
  }
  return {std::move(picture), {}};
}

// libjpeg reports errors by calling back; the callback jumps out of the reading function, which
// therefore holds no object with a destructor of its own.
struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void jpegFail(j_common_ptr info) {
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  (*info->err->format_message)(info, errors->message);
  std::longjmp(errors->jump, 1);
}

// A warning is a damaged file (data cut short, a bad marker): refused like an error. Trace
// messages (positive levels) are ignored.
void jpegMessage(j_common_ptr info, int level) {
  if (level < 0) jpegFail(info);
}

// A progressive file may hold thousands of tiny scans, each a pass over the whole picture.
constexpr long kMaxJpegScans = 256;

void jpegProgress(j_common_ptr info) {
  auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  if (decompress->input_scan_number > kMaxJpegScans) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    std::snprintf(errors->message, sizeof errors->message, "more than %ld scans", kMaxJpegScans);
    std::longjmp(errors->jump, 1);
  }
}

// Fills `picture` (declared by the caller, outside the jump) or sets `message`.
bool readJpeg(std::span<const std::uint8_t> bytes, int maxSide, DecodedPicture& picture,
              JpegErrors& errors) {
  jpeg_decompress_struct info{};
  jpeg_progress_mgr progress{};
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = jpegFail;
  errors.manager.emit_message = jpegMessage;
  progress.progress_monitor = jpegProgress;
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  info.progress = &progress;
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  if (info.image_width > static_cast<JDIMENSION>(maxSide) ||
      info.image_height > static_cast<JDIMENSION>(maxSide)) {
    std::snprintf(errors.message, sizeof errors.message, "too large: %ux%u", info.image_width,
                  info.image_height);
    jpeg_destroy_decompress(&info);
    return false;
  }
  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  picture.width = static_cast<int>(info.output_width);
  picture.height = static_cast<int>(info.output_height);
  const std::size_t stride = std::size_t{info.output_width} * 4;
  picture.rgba.resize(stride * info.output_height);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = picture.rgba.data() + stride * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

PictureDecoding decodeJpeg(std::span<const std::uint8_t> bytes, int maxSide) {
  DecodedPicture picture;
  JpegErrors errors{};
  if (!readJpeg(bytes, maxSide, picture, errors)) return {std::nullopt, errors.message};
  return {std::move(picture), {}};
}

}  // namespace

PictureDecoding decodePicture(std::span<const std::uint8_t> bytes, int maxSide) {
  if (startsWith(bytes, kPngSignature)) return decodePng(bytes, maxSide);
  if (startsWith(bytes, kJpegStart)) return decodeJpeg(bytes, maxSide);
  return {std::nullopt, "not a PNG or JPEG picture"};
}

}  // namespace vx
