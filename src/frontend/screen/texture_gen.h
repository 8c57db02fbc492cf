// RGBA8 images drawn in code, the same bytes on every run: noise, bands, star fields, glow
// sprites and checkers for the scene and the interface.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace vx::screen {

// Rows top to bottom, four bytes a pixel.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  Image() = default;
  Image(int w, int h);
  glm::u8vec4 pixel(int x, int y) const;
  void setPixel(int x, int y, glm::vec4 colour);  // colour channels in 0..1, clamped
};

// One byte a texel, rows top to bottom: how much of each texel a shape covers (glyph atlases).
// Drawn as white with that alpha, at a quarter of the size the same picture takes in RGBA.
struct CoverageImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> values;
};

// Smooth noise blending `low` to `high`, wrapping at the edges so it tiles; `cells` lattice
// cells across the width (and proportionally down), `octaves` layers at doubling frequency.
Image valueNoise(int width, int height, int cells, int octaves, std::uint32_t seed, glm::vec4 low,
                 glm::vec4 high);
// The same noise kept only where it rises above `floor` (0..1) and rescaled from there, on opaque
// black: separate clouds whose edges fade to exactly black, so most of the picture is empty.
Image clouds(int width, int height, int cells, int octaves, std::uint32_t seed, glm::vec4 colour,
             float floor);
// `bands` soft stripes alternating between two colours; horizontal stripes run along x.
Image stripes(int width, int height, int bands, bool horizontal, glm::vec4 a, glm::vec4 b);
// Points of varying brightness and slight tint on opaque black; tiles seamlessly.
Image starField(int width, int height, int starCount, std::uint32_t seed);
// White with alpha falling from 1 at the centre to 0 at the edge; `sharpness` > 1 tightens it.
Image radialGlow(int size, float sharpness);
Image checker(int width, int height, int cellSize, glm::vec4 a, glm::vec4 b);

}  // namespace vx::screen
