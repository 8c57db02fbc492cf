#include "frontend/desktop/gl/mip_levels.h"

#include <algorithm>
#include <cmath>

namespace vx::desktop {
namespace {

// Where a destination texel's centre falls between two source texels along one side.
struct Tap {
  int near = 0;
  int far = 0;
  float weight = 0;  // of `far`
};

Tap tapFor(int index, int fromSize, int toSize) {
  const float at = (static_cast<float>(index) + 0.5f) * static_cast<float>(fromSize) /
                       static_cast<float>(toSize) -
                   0.5f;
  const float below = std::floor(at);
  Tap tap;
  tap.near = std::clamp(static_cast<int>(below), 0, fromSize - 1);
  tap.far = std::clamp(static_cast<int>(below) + 1, 0, fromSize - 1);
  tap.weight = at - below;
  return tap;
}

}  // namespace

Image nextMipLevel(const Image& level) {
  Image next(std::max(1, level.width / 2), std::max(1, level.height / 2));
  for (int y = 0; y < next.height; ++y) {
    const Tap row = tapFor(y, level.height, next.height);
    for (int x = 0; x < next.width; ++x) {
      const Tap column = tapFor(x, level.width, next.width);
      const auto texel = [&](int tx, int ty) {
        return &level.rgba[(static_cast<std::size_t>(ty) * level.width + tx) * 4];
      };
      const std::uint8_t* a = texel(column.near, row.near);
      const std::uint8_t* b = texel(column.far, row.near);
      const std::uint8_t* c = texel(column.near, row.far);
      const std::uint8_t* d = texel(column.far, row.far);
      std::uint8_t* out = &next.rgba[(static_cast<std::size_t>(y) * next.width + x) * 4];
      for (int channel = 0; channel < 4; ++channel) {
        const float top = a[channel] + (b[channel] - a[channel]) * column.weight;
        const float bottom = c[channel] + (d[channel] - c[channel]) * column.weight;
        const float value = top + (bottom - top) * row.weight;
        out[channel] = static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
      }
    }
  }
  return next;
}

}  // namespace vx::desktop
