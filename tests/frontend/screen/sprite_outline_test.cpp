// The octagon a sprite is drawn as must hold every point where a linear sample of its picture
// reads a texel that adds light, or the glow would lose its edge.
#include "frontend/screen/gl/sprite_outline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

#include "frontend/screen/named_images.h"

namespace vx::screen {
namespace {

bool inside(const SpriteOutline& outline, float x, float y) {
  return std::fabs(x) <= outline.side && std::fabs(y) <= outline.side &&
         std::fabs(x) + std::fabs(y) <= outline.diagonal;
}

// A linear sample at (x, y), in the square's -0.5..0.5, clamping at the edges as sprites do.
float sampledAlpha(const Image& image, float x, float y) {
  const float u = (x + 0.5f) * static_cast<float>(image.width) - 0.5f;
  const float v = (y + 0.5f) * static_cast<float>(image.height) - 0.5f;
  const float u0 = std::floor(u), v0 = std::floor(v);
  const float fu = u - u0, fv = v - v0;
  const auto at = [&](float tx, float ty) {
    const int cx = std::clamp(static_cast<int>(tx), 0, image.width - 1);
    const int cy = std::clamp(static_cast<int>(ty), 0, image.height - 1);
    const glm::u8vec4 p = image.pixel(cx, cy);
    return std::max({p.x, p.y, p.z}) > 0 ? static_cast<float>(p.w) : 0.0f;
  };
  return (at(u0, v0) * (1 - fu) + at(u0 + 1, v0) * fu) * (1 - fv) +
         (at(u0, v0 + 1) * (1 - fu) + at(u0 + 1, v0 + 1) * fu) * fv;
}

TEST(SpriteOutline, HoldsEverySampleThatAddsLightAndCutsTheBlackCorners) {
  for (const std::string_view name : {"glow", "flare", "reticle"}) {
    const Image picture = spriteImage(name);
    const SpriteOutline outline = spriteOutline(picture);
    constexpr int kSteps = 400;
    int lit = 0, outside = 0;
    for (int j = 0; j < kSteps; ++j) {
      for (int i = 0; i < kSteps; ++i) {
        const float x = (static_cast<float>(i) + 0.5f) / kSteps - 0.5f;
        const float y = (static_cast<float>(j) + 0.5f) / kSteps - 0.5f;
        if (sampledAlpha(picture, x, y) <= 0.0f) continue;
        ++lit;
        outside += !inside(outline, x, y);
      }
    }
    EXPECT_GT(lit, 0) << name;
    EXPECT_EQ(outside, 0) << name << ": lit samples outside the outline";
    // Each picture fades to black well before its square's corners.
    EXPECT_LT(outline.diagonal, 0.75f) << name;
  }
}

TEST(SpriteOutline, IsTheWholeSquareForAPictureLitToItsCorners) {
  Image picture(8, 8);
  picture.setPixel(0, 7, glm::vec4(1.0f));
  const SpriteOutline outline = spriteOutline(picture);
  EXPECT_FLOAT_EQ(outline.side, 0.5f);
  EXPECT_FLOAT_EQ(outline.diagonal, 1.0f);
}

TEST(SpriteOutline, TexelsWithNoColourOrNoAlphaAddNothing) {
  Image picture(8, 8);
  picture.setPixel(3, 3, glm::vec4(1.0f));           // the only one that adds light
  picture.setPixel(0, 0, {0.0f, 0.0f, 0.0f, 1.0f});  // black
  picture.setPixel(7, 7, {1.0f, 1.0f, 1.0f, 0.0f});  // transparent
  const SpriteOutline outline = spriteOutline(picture);
  // Texel 3's centre is 1/16 from the middle; one texel (1/8) around it.
  EXPECT_NEAR(outline.side, 1.0f / 16 + 1.0f / 8, 0.01f);
  EXPECT_NEAR(outline.diagonal, 2.0f * (1.0f / 16 + 1.0f / 8), 0.01f);
}

}  // namespace
}  // namespace vx::screen
