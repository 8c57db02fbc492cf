#include "frontend/screen/gl/mip_levels.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vx::screen {
namespace {

// Where a destination texel's centre falls between two source texels along one side, and the
// far one's weight in 256ths, as the driver's linear filter quantises it.
struct Tap {
  int near = 0;
  int far = 0;
  int weight = 0;
};

Tap tapFor(int index, int fromSize, int toSize) {
  const float at = (static_cast<float>(index) + 0.5f) * static_cast<float>(fromSize) /
                       static_cast<float>(toSize) -
                   0.5f;
  const float below = std::floor(at);
  Tap tap;
  tap.near = std::clamp(static_cast<int>(below), 0, fromSize - 1);
  tap.far = std::clamp(static_cast<int>(below) + 1, 0, fromSize - 1);
  tap.weight = static_cast<int>((at - below) * 256.0f + 0.5f);
  return tap;
}

// One rounded step of the filter in eight-bit fixed point: across, then down.
int lerp(int a, int b, int weight) { return (a * (256 - weight) + b * weight + 128) >> 8; }

// Sides that halve exactly (the usual case) put each texel halfway between two on both axes.
Image halvedExactly(const Image& level) {
  Image next(level.width / 2, level.height / 2);
  const std::size_t stride = static_cast<std::size_t>(level.width) * 4;
  for (int y = 0; y < next.height; ++y) {
    const std::uint8_t* top = &level.rgba[static_cast<std::size_t>(2 * y) * stride];
    const std::uint8_t* bottom = top + stride;
    std::uint8_t* out = &next.rgba[static_cast<std::size_t>(y) * next.width * 4];
    for (int x = 0; x < next.width * 4; x += 4, top += 8, bottom += 8, out += 4) {
      for (int channel = 0; channel < 4; ++channel) {
        const int upper = (top[channel] + top[channel + 4] + 1) >> 1;
        const int lower = (bottom[channel] + bottom[channel + 4] + 1) >> 1;
        out[channel] = static_cast<std::uint8_t>((upper + lower + 1) >> 1);
      }
    }
  }
  return next;
}

}  // namespace

Image nextMipLevel(const Image& level) {
  if (level.width % 2 == 0 && level.height % 2 == 0) return halvedExactly(level);
  Image next(std::max(1, level.width / 2), std::max(1, level.height / 2));
  std::vector<Tap> columns(static_cast<std::size_t>(next.width));
  for (int x = 0; x < next.width; ++x)
    columns[static_cast<std::size_t>(x)] = tapFor(x, level.width, next.width);
  const auto texel = [&level](int x, int y) {
    return &level.rgba[(static_cast<std::size_t>(y) * level.width + x) * 4];
  };
  for (int y = 0; y < next.height; ++y) {
    const Tap row = tapFor(y, level.height, next.height);
    std::uint8_t* out = &next.rgba[static_cast<std::size_t>(y) * next.width * 4];
    for (const Tap& column : columns) {
      const std::uint8_t* a = texel(column.near, row.near);
      const std::uint8_t* b = texel(column.far, row.near);
      const std::uint8_t* c = texel(column.near, row.far);
      const std::uint8_t* d = texel(column.far, row.far);
      for (int channel = 0; channel < 4; ++channel) {
        const int upper = lerp(a[channel], b[channel], column.weight);
        const int lower = lerp(c[channel], d[channel], column.weight);
        out[channel] = static_cast<std::uint8_t>(lerp(upper, lower, row.weight));
      }
      out += 4;
    }
  }
  return next;
}

}  // namespace vx::screen
