/*
 * Makes the next smaller mip level of a picture by sampling it bilinearly at the centre of each
 * new texel. When both sides are even, an integer path averages 2x2 blocks; one odd side sends the
 * whole picture through the float path, which blends two columns and two rows by weight. Both
 * round to the nearest value. A side of 1 stays 1, so repeated calls end at 1x1.
 */
#include "frontend/desktop/gl/mip_levels.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vx::desktop {
namespace {

// Where a destination texel's centre falls between two source texels along one side.
struct Tap {
  int near = 0;
  int far = 0;
  float weight = 0;  // of `far`
};

// Maps the texel's centre into the source and back to texel indices. Going from 5 texels to 2,
// index 0 lands at 0.75 (texels 0 and 1, weight 0.75) and index 1 at 3.25 (texels 3 and 4, weight
// 0.25).
Tap tapFor(int index, int fromSize, int toSize) {
  const float at = (static_cast<float>(index) + 0.5f) * static_cast<float>(fromSize) /
                       static_cast<float>(toSize) -
                   0.5f;
  const float below = std::floor(at);
  Tap tap;
  tap.near = std::clamp(static_cast<int>(below), 0, fromSize - 1);
  // A side of 1 has no second texel, so both taps fall on texel 0.
  tap.far = std::clamp(static_cast<int>(below) + 1, 0, fromSize - 1);
  tap.weight = at - below;
  return tap;
}

// Sides that halve exactly (the usual case) sample each 2x2 block at its centre: its mean,
// rounded as the float path rounds it.
Image halvedExactly(const Image& level) {
  Image next(level.width / 2, level.height / 2);
  const std::size_t stride = static_cast<std::size_t>(level.width) * 4;
  for (int y = 0; y < next.height; ++y) {
    const std::uint8_t* top = &level.rgba[static_cast<std::size_t>(2 * y) * stride];
    const std::uint8_t* bottom = top + stride;
    std::uint8_t* out = &next.rgba[static_cast<std::size_t>(y) * next.width * 4];
    // The source pointers move two texels for each one written.
    for (int x = 0; x < next.width * 4; x += 4, top += 8, bottom += 8, out += 4) {
      for (int channel = 0; channel < 4; ++channel) {
        const int sum = top[channel] + top[channel + 4] + bottom[channel] + bottom[channel + 4];
        // Adding 2 rounds to nearest, halves up: a sum of 6 gives 2, a sum of 5 gives 1.
        out[channel] = static_cast<std::uint8_t>((sum + 2) / 4);
      }
    }
  }
  return next;
}

}  // namespace

Image nextMipLevel(const Image& level) {
  if (level.width % 2 == 0 && level.height % 2 == 0) return halvedExactly(level);
  Image next(std::max(1, level.width / 2), std::max(1, level.height / 2));
  // The column taps are the same for every row, so they are worked out once.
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
        const float top = a[channel] + (b[channel] - a[channel]) * column.weight;
        const float bottom = c[channel] + (d[channel] - c[channel]) * column.weight;
        const float value = top + (bottom - top) * row.weight;
        // The cast truncates, so the added half makes it round; the clamp keeps the value within a
        // byte.
        out[channel] = static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
      }
      out += 4;
    }
  }
  return next;
}

}  // namespace vx::desktop
