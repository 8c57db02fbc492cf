// The smaller levels of a mipmapped texture, made on the CPU. The software driver's own
// glGenerateMipmap draws each level with a blit shader that it compiles on first use, which cost
// over a tenth of a second at launch; filtering here gives the same levels for nothing.
#pragma once

#include "frontend/screen/texture_gen.h"

namespace vx::screen {

// The next level down: each side halved (rounded down, at least 1), every texel the bilinear
// sample of `level` at its centre, as a linear blit from the whole level to the whole next one
// samples it: in eight-bit steps with weights in 256ths, rounded across and then down, so the
// levels match the driver's to the bit. Even sides make that the rounded mean of each row's pair,
// then of the two rows.
Image nextMipLevel(const Image& level);

}  // namespace vx::screen
