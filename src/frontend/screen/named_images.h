// The pictures the scene and the interface ask for by name, drawn in code: surface textures
// (noise, stripes, star fields), glow sprites and the aiming reticle. No image files are needed.
#pragma once

#include <string_view>

#include "frontend/screen/texture_gen.h"

namespace vx::screen {

// The image of a material's `textureName`. A name the game does not know still gets a texture of
// its own: noise seeded from the name, so two unknown names never look alike.
Image surfaceImage(std::string_view name);
// The side, in texels, of the cells a mostly black picture is drawn in by the sparse backdrop:
// single texels for points of light, so each star is a tight quad; a little larger for soft
// clouds, whose ragged edges would otherwise cut them into many thin rectangles.
int sparseCellTexels(std::string_view name);
// The image of a sprite's name; unknown names get the soft round glow.
Image spriteImage(std::string_view name);
// A copy mirrored left-right and/or top-bottom.
Image mirrored(const Image& image, bool flipX, bool flipY);

}  // namespace vx::screen
