// Generated images. A small integer hash stands in for a random generator so that every image is
// the same on every run and every platform.
#include "frontend/screen/texture_gen.h"

#include <algorithm>
#include <cmath>

namespace vx::screen {
namespace {

// Mixes the three inputs with multiplications and shifts on unsigned integers, whose overflow
// wraps by definition, so results match across platforms. Changing any constant changes every
// generated picture that uses it.
std::uint32_t hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
  std::uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  h *= 0x846ca68bu;
  h ^= h >> 16;
  return h;
}

// Keeps the top 24 bits, which a float holds exactly, and divides by 2^24. The result is therefore
// at least 0 and always below 1, with no rounding up to 1.
float unitHash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
  return static_cast<float>(hash(x, y, seed) >> 8) / 16777216.0f;
}

// Eases 0..1 with a flat slope at both ends, so neighbouring noise cells meet without a crease:
// 0.25 becomes about 0.156 and 0.5 stays 0.5.
float smooth(float t) { return t * t * (3.0f - 2.0f * t); }

// Noise on a lattice of `cellsX` by `cellsY` that wraps, so the image tiles.
float latticeNoise(float u, float v, int cellsX, int cellsY, std::uint32_t seed) {
  const float x = u * static_cast<float>(cellsX);
  const float y = v * static_cast<float>(cellsY);
  const int x0 = static_cast<int>(std::floor(x));
  const int y0 = static_cast<int>(std::floor(y));
  const float fx = smooth(x - static_cast<float>(x0));
  const float fy = smooth(y - static_cast<float>(y0));
  // Wraps lattice indices so the far edge reuses the values of the near one: with 4 cells, corner
  // 4 reads corner 0. Adding the count before the second modulo brings negative indices into range
  // too.
  auto corner = [&](int cx, int cy) {
    const auto wx = static_cast<std::uint32_t>(((cx % cellsX) + cellsX) % cellsX);
    const auto wy = static_cast<std::uint32_t>(((cy % cellsY) + cellsY) % cellsY);
    return unitHash(wx, wy, seed);
  };
  const float top = glm::mix(corner(x0, y0), corner(x0 + 1, y0), fx);
  const float bottom = glm::mix(corner(x0, y0 + 1), corner(x0 + 1, y0 + 1), fx);
  return glm::mix(top, bottom, fy);
}

}  // namespace

// A negative side leaves the buffer empty, though width and height keep the values given. Pixels
// start as transparent black.
Image::Image(int w, int h)
    : width(w), height(h), rgba(static_cast<std::size_t>(std::max(w, 0) * std::max(h, 0)) * 4, 0) {}

// Does no range check: x and y must lie inside the image, here and in setPixel().
glm::u8vec4 Image::pixel(int x, int y) const {
  const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                         static_cast<std::size_t>(x)) *
                        4;
  return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

void Image::setPixel(int x, int y, glm::vec4 colour) {
  const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                         static_cast<std::size_t>(x)) *
                        4;
  // The casts below truncate, so adding 0.5 rounds to nearest: a channel of 0.5 becomes 128, and
  // 1.0 becomes 255.5 and is stored as 255.
  const glm::vec4 c = glm::clamp(colour, 0.0f, 1.0f) * 255.0f + 0.5f;
  rgba[i] = static_cast<std::uint8_t>(c.x);
  rgba[i + 1] = static_cast<std::uint8_t>(c.y);
  rgba[i + 2] = static_cast<std::uint8_t>(c.z);
  rgba[i + 3] = static_cast<std::uint8_t>(c.w);
}

namespace {

// Octaves of lattice noise at (u, v), normalised to 0..1.
float fractalNoise(float u, float v, int cellsX, int cellsY, int octaves, std::uint32_t seed) {
  // Each octave doubles the cells and halves the weight. Three octaves weigh 1, 0.5 and 0.25, and
  // dividing by their total of 1.75 brings the sum back to 0..1. Whole-number scales keep every
  // layer tiling, and the shifted seed gives each its own lattice values.
  float sum = 0.0f;
  float amplitude = 1.0f;
  float total = 0.0f;
  for (int octave = 0; octave < std::max(octaves, 1); ++octave) {
    const int scale = 1 << octave;
    sum += amplitude * latticeNoise(u, v, cellsX * scale, cellsY * scale,
                                    seed + static_cast<std::uint32_t>(octave));
    total += amplitude;
    amplitude *= 0.5f;
  }
  return sum / total;
}

// Calls `paint(x, y, noise)` for every pixel of a tiling fractal noise.
template <typename Paint>
Image noiseImage(int width, int height, int cells, int octaves, std::uint32_t seed, Paint paint) {
  Image image(width, height);
  const int cellsX = std::max(cells, 1);
  // Keeps cells roughly square: 8 cells across a 512 by 256 image give 4 down. At least one row is
  // needed, since the lattice wraps by modulo.
  const int cellsY = std::max(1, cellsX * height / std::max(width, 1));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // u and v stop one step short of 1, so a repeated tile does not show its first column or row
      // twice.
      const float u = static_cast<float>(x) / static_cast<float>(width);
      const float v = static_cast<float>(y) / static_cast<float>(height);
      image.setPixel(x, y, paint(fractalNoise(u, v, cellsX, cellsY, octaves, seed)));
    }
  }
  return image;
}

}  // namespace

Image valueNoise(int width, int height, int cells, int octaves, std::uint32_t seed, glm::vec4 low,
                 glm::vec4 high) {
  return noiseImage(width, height, cells, octaves, seed,
                    [&](float n) { return glm::mix(low, high, n); });
}

Image clouds(int width, int height, int cells, int octaves, std::uint32_t seed, glm::vec4 colour,
             float floor) {
  // The lower bound avoids dividing by zero when floor is 1. With a floor of 0.6, noise of 0.8
  // comes out at about 0.5 and anything up to 0.6 is black.
  const float span = std::max(1.0f - floor, 1e-3f);
  return noiseImage(width, height, cells, octaves, seed, [&](float n) {
    const float t = std::max(n - floor, 0.0f) / span;
    return glm::vec4(glm::vec3(colour) * t, 1.0f);
  });
}

Image stripes(int width, int height, int bands, bool horizontal, glm::vec4 a, glm::vec4 b) {
  Image image(width, height);
  const float count = static_cast<float>(std::max(bands, 1));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float t = horizontal ? (static_cast<float>(y) + 0.5f) / static_cast<float>(height)
                                 : (static_cast<float>(x) + 0.5f) / static_cast<float>(width);
      // A cosine profile gives soft band edges that still tile.
      const float wave = 0.5f - 0.5f * std::cos(t * count * 3.14159265f);
      image.setPixel(x, y, glm::mix(a, b, wave));
    }
  }
  return image;
}

Image starField(int width, int height, int starCount, std::uint32_t seed) {
  Image image(width, height);
  // A new image is transparent, so every fourth byte, the alpha, is set to opaque first.
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  for (int i = 0; i < starCount; ++i) {
    const auto n = static_cast<std::uint32_t>(i);
    // The second hash argument separates the draws for one star: 1 for column, 2 for row, 3 for
    // brightness, 4 for tint. Width and height must be above zero if there are stars, because they
    // are divisors here.
    const int cx = static_cast<int>(hash(n, 1, seed) % static_cast<std::uint32_t>(width));
    const int cy = static_cast<int>(hash(n, 2, seed) % static_cast<std::uint32_t>(height));
    // Squaring favours dim stars: a draw of 0.5 gives about 0.51. Passing the 0.9 needed for a
    // halo takes a draw above roughly 0.92.
    const float brightness = 0.35f + 0.65f * std::pow(unitHash(n, 3, seed), 2.0f);
    const float tint = unitHash(n, 4, seed);
    const glm::vec3 colour =
        brightness * glm::mix(glm::vec3(0.75f, 0.85f, 1.0f), glm::vec3(1.0f, 0.92f, 0.8f), tint);
    // The brightest few get a one-pixel halo so the field has some depth.
    const int radius = brightness > 0.9f ? 1 : 0;
    for (int dy = -radius; dy <= radius; ++dy) {
      for (int dx = -radius; dx <= radius; ++dx) {
        // Halo pixels past an edge wrap to the opposite side, which keeps the field tiling.
        const int px = ((cx + dx) % width + width) % width;
        const int py = ((cy + dy) % height + height) % height;
        const float falloff = (dx == 0 && dy == 0) ? 1.0f : (dx == 0 || dy == 0 ? 0.35f : 0.12f);
        const glm::u8vec4 old = image.pixel(px, py);
        // Taking the larger channel value lets overlapping stars merge without a faint halo
        // darkening a brighter star.
        const glm::vec3 mixed = glm::max(glm::vec3(old) / 255.0f, colour * falloff);
        image.setPixel(px, py, glm::vec4(mixed, 1.0f));
      }
    }
  }
  return image;
}

Image radialGlow(int size, float sharpness) {
  Image image(size, size);
  const float centre = static_cast<float>(size) * 0.5f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f - centre) / centre;
      const float dy = (static_cast<float>(y) + 0.5f - centre) / centre;
      // Corners lie farther out than 1, where smooth() would fall again and light them up, so the
      // distance stops at 1.
      const float d = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
      // A sharpness of 2 turns the halfway alpha from 0.5 into 0.25. The lower bound keeps the
      // exponent above zero, since an exponent of 0 would make every pixel opaque.
      const float alpha = std::pow(1.0f - smooth(d), std::max(sharpness, 0.01f));
      image.setPixel(x, y, glm::vec4(1.0f, 1.0f, 1.0f, alpha));
    }
  }
  return image;
}

Image checker(int width, int height, int cellSize, glm::vec4 a, glm::vec4 b) {
  Image image(width, height);
  const int cell = std::max(cellSize, 1);
  for (int y = 0; y < height; ++y) {
    // Parity of the cell column plus row picks the colour: with cells of 8, pixel (8, 0) gives 1 +
    // 0 and takes b, while (8, 8) gives 2 and takes a.
    for (int x = 0; x < width; ++x) image.setPixel(x, y, ((x / cell + y / cell) % 2 == 0) ? a : b);
  }
  return image;
}

}  // namespace vx::screen
