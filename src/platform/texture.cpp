/*
 * Loads pictures in two separate steps: one reads a file whole into bytes, the other turns encoded
 * bytes into a shared Texture. A failure in either is logged as a warning and gives an empty
 * result, which callers must test for.
 */
#include "platform/texture.h"

#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "platform/log.h"
#include "platform/picture_decoder.h"

namespace vx {

std::optional<std::vector<std::uint8_t>> readFileBytes(const std::filesystem::path& path,
                                                       Log& log) {
  // A folder or a device opens as a stream too, and reading one throws from inside the library.
  std::error_code error;
  // With the error code passed in, a failed query gives false instead of throwing, so a missing
  // path ends here too.
  if (!std::filesystem::is_regular_file(path, error)) {
    log.warning("cannot open " + path.string() + ": not a file");
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    log.warning("cannot open " + path.string());
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  if (in.bad()) {
    log.warning("cannot read " + path.string());
    return std::nullopt;
  }
  return bytes;
}

std::shared_ptr<Texture> decodeImage(std::span<const std::uint8_t> bytes, std::string name,
                                     Log& log) {
  if (bytes.empty()) {
    log.warning("picture " + name + " is empty");
    return nullptr;
  }
  // A picture at the limit on both sides takes 8192 * 8192 * 4 = 268,435,456 bytes, so the pixels
  // are moved into the texture below, not copied.
  PictureDecoding decoded = decodePicture(bytes, kMaxPictureSide);
  if (!decoded.picture) {
    log.warning("picture " + name + " cannot be decoded: " + decoded.error);
    return nullptr;
  }
  auto texture = std::make_shared<Texture>();
  texture->name = std::move(name);
  texture->width = decoded.picture->width;
  texture->height = decoded.picture->height;
  texture->rgba = std::move(decoded.picture->rgba);
  return texture;
}

}  // namespace vx
