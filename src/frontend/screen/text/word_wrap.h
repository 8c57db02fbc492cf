// Breaking a text into lines at spaces so that each fits a width: a long tip on a narrow screen
// runs onto a second line instead of off the screen or down to letters too small to read.
#pragma once

#include <string>
#include <string_view>

#include "frontend/screen/text/font_atlas.h"

namespace vx::screen {

// `text` with a line break in place of each space where the line so far would pass `width`
// pixels at `pixelSize`; its own line breaks stay. A single word wider than `width` keeps a line
// of its own.
std::string wrapToWidth(const FontAtlas& font, std::string_view text, float pixelSize, float width);

}  // namespace vx::screen
