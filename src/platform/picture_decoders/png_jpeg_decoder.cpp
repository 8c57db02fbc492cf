// PNG through libpng's simplified reader and JPEG through libjpeg(-turbo); both report errors
// instead of aborting, and both see the declared size before a pixel is decoded.
#include "platform/picture_decoder.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <string>

// jpeglib.h uses size_t and FILE without including their headers.
#include <jpeglib.h>
#include <png.h>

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
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    return {std::nullopt, image.message};
  }
  image.format = PNG_FORMAT_RGBA;
  DecodedPicture picture;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) {
    std::string error = image.message;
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
