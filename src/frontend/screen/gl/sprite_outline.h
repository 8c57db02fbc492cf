// The part of a sprite's square that can add light, as an octagon: a square of half-side `side`
// with its corners cut where |x| + |y| exceeds `diagonal` (the square's corners at +-0.5). A round
// glow leaves more than a quarter of its square black; a software renderer shades every pixel of
// the square all the same, so drawing the octagon instead saves those pixels and changes none.
#pragma once

#include "frontend/screen/texture_gen.h"

namespace vx::screen {

struct SpriteOutline {
  float side = 0.5f;
  float diagonal = 1.0f;  // 1 keeps the whole square
};

// The smallest octagon outside which the picture itself (not its smaller mip levels) samples to
// exactly zero with linear filtering: each texel that adds light widened by one texel.
SpriteOutline spriteOutline(const Image& picture);

}  // namespace vx::screen
