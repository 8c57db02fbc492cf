// Pictures as data: RGBA8 pixels in memory, made in code or decoded from PNG or JPEG bytes.
// Every failure to read or decode is an ordinary outcome, logged, never a crash.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/picture_decoder.h"

namespace vx {

class Log;

struct Texture {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, top row first
  // Bumped whenever the pixels change, so a renderer knows to upload again.
  std::uint32_t revision = 0;
};

// The file's bytes, or nothing (logged) when it cannot be read or is not a plain file.
std::optional<std::vector<std::uint8_t>> readFileBytes(const std::filesystem::path& path, Log& log);
// Pictures wider or taller than this are refused rather than decoded.
inline constexpr int kMaxPictureSide = 8192;
// A texture from PNG or JPEG bytes, or nullptr (logged) when they are not a picture, are damaged
// or are too large; every other format is refused.
std::shared_ptr<Texture> decodeImage(std::span<const std::uint8_t> bytes, std::string name,
                                     Log& log);
// The texture of a decoding done elsewhere (a PictureJob), or nullptr with its failure logged.
std::shared_ptr<Texture> textureFrom(PictureDecoding decoded, std::string name, Log& log);

}  // namespace vx
