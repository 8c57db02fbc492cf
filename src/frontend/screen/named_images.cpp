/*
 * Turns a name into pixels through a chain of string comparisons, each match calling a generator
 * with fixed arguments. Names that match nothing fall through to the last return, so neither
 * lookup reports an unknown name. The reticle and flare are white throughout and carry their shape
 * in alpha alone, which leaves the colour to the tint they are drawn with.
 */
#include "frontend/screen/named_images.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vx::screen {
namespace {

std::uint32_t nameSeed(std::string_view name) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  // Where char is signed, a byte above 127 would widen with its upper bits set; the cast keeps the
  // seed the same on every platform.
  for (char c : name) h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
  return h;
}

// A thin ring with four ticks pointing in, brightest on the ring.
Image reticle(int size) {
  Image image(size, size);
  const float centre = static_cast<float>(size) * 0.5f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // The half texel samples pixel centres: at size 128, columns 63 and 64 give -0.5 and 0.5, so
      // the picture is symmetric.
      const float dx = static_cast<float>(x) + 0.5f - centre;
      const float dy = static_cast<float>(y) + 0.5f - centre;
      const float r = std::sqrt(dx * dx + dy * dy) / centre;
      // Full at 0.8 of the half-width and zero 0.07 either side, so at size 128 the ring is about
      // 9 pixels wide.
      float a = std::max(0.0f, 1.0f - std::fabs(r - 0.8f) / 0.07f);
      const bool onAxis = std::fabs(dx) < centre * 0.05f || std::fabs(dy) < centre * 0.05f;
      if (onAxis && r > 0.35f && r < 0.65f) a = std::max(a, 0.9f);
      image.setPixel(x, y, {1.0f, 1.0f, 1.0f, a});
    }
  }
  return image;
}

// A bright core with four thin rays: sparks and flares.
Image flare(int size) {
  Image image(size, size);
  const float centre = static_cast<float>(size) * 0.5f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float dx = std::fabs(static_cast<float>(x) + 0.5f - centre) / centre;
      const float dy = std::fabs(static_cast<float>(y) + 0.5f - centre) / centre;
      const float r = std::sqrt(dx * dx + dy * dy);
      const float core = std::pow(std::max(0.0f, 1.0f - r), 3.0f);
      // Each ray fades linearly along its length and exponentially across it: 0.1 off the axis,
      // exp(-4) leaves about 2%.
      const float rays = std::max(0.0f, 1.0f - dx) * std::exp(-dy * 40.0f) +
                         std::max(0.0f, 1.0f - dy) * std::exp(-dx * 40.0f);
      // Core and rays overlap in the middle, where the sum nears 2.2, hence the cap.
      image.setPixel(x, y, {1.0f, 1.0f, 1.0f, std::min(1.0f, core + 0.6f * rays)});
    }
  }
  return image;
}

}  // namespace

Image surfaceImage(std::string_view name) {
  if (name == "noise")
    return valueNoise(256, 256, 8, 4, 7, {0.55f, 0.55f, 0.6f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
  if (name == "stripes")
    return stripes(256, 256, 8, true, {1.0f, 1.0f, 1.0f, 1.0f}, {0.45f, 0.5f, 0.6f, 1.0f});
  if (name == "starfield") return starField(512, 512, 500, 11);
  // Clouds on empty sky rather than a haze over all of it: most of the picture is black, so the
  // sparse backdrop pass draws it and the screen needs no full-screen layer at all.
  if (name == "nebula") return clouds(256, 256, 4, 3, 23, {0.65f, 0.36f, 1.0f, 1.0f}, 0.68f);
  if (name == "checker")
    return checker(256, 256, 32, {1.0f, 1.0f, 1.0f, 1.0f}, {0.5f, 0.5f, 0.5f, 1.0f});
  return valueNoise(256, 256, 6, 4, nameSeed(name), {0.5f, 0.5f, 0.55f, 1.0f},
                    {1.0f, 1.0f, 1.0f, 1.0f});
}

int sparseCellTexels(std::string_view name) { return name == "nebula" ? 2 : 1; }

Image spriteImage(std::string_view name) {
  if (name == "reticle") return reticle(128);
  if (name == "flare" || name == "spark") return flare(128);
  // "glow" has no test of its own and ends here too.
  return radialGlow(64, 1.6f);
}

Image mirrored(const Image& image, bool flipX, bool flipY) {
  Image out(image.width, image.height);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // In a row of 4, a flipped x of 0 reads from 3.
      const int sx = flipX ? image.width - 1 - x : x;
      const int sy = flipY ? image.height - 1 - y : y;
      const auto from = static_cast<std::size_t>((sy * image.width + sx) * 4);
      const auto to = static_cast<std::size_t>((y * image.width + x) * 4);
      std::copy_n(image.rgba.begin() + static_cast<std::ptrdiff_t>(from), 4,
                  out.rgba.begin() + static_cast<std::ptrdiff_t>(to));
    }
  }
  return out;
}

}  // namespace vx::screen
