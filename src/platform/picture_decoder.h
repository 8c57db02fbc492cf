// Turning a picture file's bytes into RGBA8 pixels. Pictures come from outside the game (the
// player's profile picture is a file anyone can put there), so only PNG and JPEG are read, by
// well-kept, security-maintained decoders; every other format is refused. A build without those
// libraries links a twin that reports that it decodes no picture.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vx {

struct DecodedPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, top row first
};

struct PictureDecoding {
  std::optional<DecodedPicture> picture;
  std::string error;  // why there is no picture, e.g. "too large: 9000x10"
};

// Decodes PNG or JPEG bytes; a picture wider or taller than `maxSide` is refused from its header,
// before any pixel is decoded.
PictureDecoding decodePicture(std::span<const std::uint8_t> bytes, int maxSide);

}  // namespace vx
