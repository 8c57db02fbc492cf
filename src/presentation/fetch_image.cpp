// The player's picture from the file "FbPictures" in the working folder. The file comes from
// outside the game, so it is sized up before it is decoded: a picture too big for a badge, or
// bytes that are no PNG or JPEG, leave the scene's picture in place with one line in the log.
#include "presentation/fetch_image.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/log.h"
#include "platform/object.h"
#include "platform/picture_job.h"
#include "platform/texture.h"
#include "platform/widgets.h"
#include "platform/world.h"

namespace game {

namespace {

// A badge picture is small; anything larger is not a profile picture, and decoding it could
// claim gigabytes (a few kilobytes of PNG or JPEG can declare a vast canvas).
constexpr std::uintmax_t kMaxFileBytes = 8u << 20;
constexpr std::uint32_t kMaxSide = 4096;

struct PictureSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

// Only a bare name: the picture is looked for in the working folder and nowhere else.
bool isBareFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

std::uint32_t bigEndian(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t count) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < count; ++i) value = (value << 8) | bytes[at + i];
  return value;
}

std::optional<PictureSize> pngSize(std::span<const std::uint8_t> bytes) {
  static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (bytes.size() < 24) return std::nullopt;
  for (std::size_t i = 0; i < sizeof kSignature; ++i) {
    if (bytes[i] != kSignature[i]) return std::nullopt;
  }
  // The header chunk comes first: its length and type, then width and height.
  if (bytes[12] != 'I' || bytes[13] != 'H' || bytes[14] != 'D' || bytes[15] != 'R') {
    return std::nullopt;
  }
  return PictureSize{bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
}

bool isFrameHeader(std::uint8_t marker) {
  // SOF0 to SOF15, less the table and arithmetic-coding markers that share the range.
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<PictureSize> jpegSize(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) return std::nullopt;
  std::size_t at = 2;
  while (at + 1 < bytes.size()) {
    if (bytes[at] != 0xFF) return std::nullopt;
    const std::uint8_t marker = bytes[at + 1];
    if (marker == 0xFF) {  // fill byte before a marker
      ++at;
      continue;
    }
    at += 2;
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;  // no length follows
    // The image data or its end before any frame header: the size is never declared.
    if (marker == 0xD9 || marker == 0xDA || at + 2 > bytes.size()) return std::nullopt;
    const std::size_t length = bigEndian(bytes, at, 2);
    if (length < 2) return std::nullopt;
    if (isFrameHeader(marker)) {
      // Length, sample precision, then height and width.
      if (at + 7 > bytes.size()) return std::nullopt;
      return PictureSize{bigEndian(bytes, at + 5, 2), bigEndian(bytes, at + 3, 2)};
    }
    at += length;
  }
  return std::nullopt;
}

std::optional<PictureSize> declaredSize(std::span<const std::uint8_t> bytes) {
  if (auto size = pngSize(bytes)) return size;
  return jpegSize(bytes);
}

}  // namespace

void FetchImage::start() { LoadTextureToFile("FbPictures"); }

void FetchImage::LoadTextureToFile(std::string filename) {
  auto* raw = object().get<vx::RawImage>();
  if (!raw) return;
  vx::Log& log = world().log();
  if (!isBareFileName(filename)) {
    log.warning("picture name " + filename + " is not a bare file name");
    return;
  }
  const std::filesystem::path path(filename);
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  // Nothing in the game writes the file, so its absence is the usual case, not a fault.
  if (!std::filesystem::exists(status)) {
    log.info("no picture " + filename + ", the menu keeps its own");
    return;
  }
  // Reading a folder or a pipe would throw or block inside the stream: only plain files.
  if (!std::filesystem::is_regular_file(status)) {
    log.warning("picture " + filename + " is not a file");
    return;
  }
  const std::uintmax_t fileBytes = std::filesystem::file_size(path, error);
  if (!error && fileBytes > kMaxFileBytes) {
    log.warning("picture " + filename + " is too large: " + std::to_string(fileBytes) + " bytes");
    return;
  }
  std::optional<std::vector<std::uint8_t>> bytes = vx::readFileBytes(path, log);
  if (!bytes) return;
  const std::optional<PictureSize> size = declaredSize(*bytes);
  if (!size || size->width == 0 || size->height == 0) {
    log.warning("picture " + filename + " is not a PNG or JPEG picture");
    return;
  }
  if (size->width > kMaxSide || size->height > kMaxSide) {
    log.warning("picture " + filename + " is too large: " + std::to_string(size->width) + " x " +
                std::to_string(size->height));
    return;
  }
  // A picture asked for while another decodes replaces it: the last one asked for is shown.
  job_ = std::make_shared<vx::PictureJob>(std::move(*bytes), vx::kMaxPictureSide);
  jobName_ = filename;
}

void FetchImage::update() {
  if (!job_ || !job_->ready()) return;
  vx::PictureDecoding decoded = job_->take();
  job_.reset();
  auto* raw = object().get<vx::RawImage>();
  std::shared_ptr<vx::Texture> texture =
      vx::textureFrom(std::move(decoded), jobName_, world().log());
  if (raw && texture) raw->texture = std::move(texture);
}

void FetchImage::describe(vx::TypeBuilder<FetchImage>& t) {
  t.name("FetchImage").op("LoadTextureToFile", &FetchImage::LoadTextureToFile);
}

}  // namespace game
