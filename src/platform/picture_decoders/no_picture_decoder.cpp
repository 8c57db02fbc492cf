// The twin for builds without the PNG and JPEG libraries: no picture is ever decoded, and the
// caller keeps whatever picture it had.
#include "platform/picture_decoder.h"

namespace vx {

PictureDecoding decodePicture(std::span<const std::uint8_t>, int) {
  return {std::nullopt, "pictures are not decoded in this build"};
}

}  // namespace vx
