// Fitting the octagon to the lit texels of a sprite.
#include "frontend/screen/gl/sprite_outline.h"

#include <algorithm>
#include <cmath>

namespace vx::screen {
namespace {

// Float rounding in the rasteriser's interpolation is far below this.
constexpr float kSlack = 1.0f / 512.0f;

}  // namespace

SpriteOutline spriteOutline(const Image& picture) {
  if (picture.width <= 0 || picture.height <= 0) return {};
  float side = 0.0f, diagonal = 0.0f;
  const float texelX = 1.0f / static_cast<float>(picture.width);
  const float texelY = 1.0f / static_cast<float>(picture.height);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      // The glow shader adds colour times alpha: either at zero adds nothing.
      const glm::u8vec4 p = picture.pixel(x, y);
      if (p.w == 0 || std::max({p.x, p.y, p.z}) == 0) continue;
      // A linear sample within one texel of this one's centre reads some of it.
      const float dx = std::fabs((static_cast<float>(x) + 0.5f) * texelX - 0.5f) + texelX;
      const float dy = std::fabs((static_cast<float>(y) + 0.5f) * texelY - 0.5f) + texelY;
      side = std::max({side, dx, dy});
      diagonal = std::max(diagonal, dx + dy);
    }
  }
  return {std::min(side + kSlack, 0.5f), std::min(diagonal + kSlack, 1.0f)};
}

}  // namespace vx::screen
