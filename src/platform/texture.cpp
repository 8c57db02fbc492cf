#include "platform/texture.h"

#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <system_error>

#include <stb/stb_image.h>

#include "platform/log.h"

namespace vx {

std::optional<std::vector<std::uint8_t>> readFileBytes(const std::filesystem::path& path,
                                                       Log& log) {
  // A folder or a device opens as a stream too, and reading one throws from inside the library.
  std::error_code error;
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
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    log.warning("picture " + name + " is empty or too large");
    return nullptr;
  }
  int width = 0;
  int height = 0;
  int channels = 0;
  // A small file can claim a vast canvas; its header is read before any pixel is.
  if (stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height,
                            &channels) &&
      (width > kMaxPictureSide || height > kMaxPictureSide)) {
    log.warning("picture " + name + " is too large: " + std::to_string(width) + "x" +
                std::to_string(height));
    return nullptr;
  }
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width,
                                          &height, &channels, 4);
  if (!pixels) {
    log.warning("picture " + name + " cannot be decoded: " + stbi_failure_reason());
    return nullptr;
  }
  auto texture = std::make_shared<Texture>();
  texture->name = std::move(name);
  texture->width = width;
  texture->height = height;
  const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  texture->rgba.assign(pixels, pixels + size);
  stbi_image_free(pixels);
  return texture;
}

}  // namespace vx
