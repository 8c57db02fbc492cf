// Shortening a line to a width: text that comes from the player (a name) can be any length, and
// a line wider than its place would run off the screen. It keeps as much as fits and ends in "…".
#pragma once

#include <string>
#include <string_view>

#include "frontend/screen/text/font_atlas.h"

namespace vx::screen {

// `line` when it fits in `width` pixels at `pixelSize`; else its longest start (cut between
// characters, never inside one) that fits with "…" after it; "" when not even "…" fits.
std::string fitWithEllipsis(const FontAtlas& font, std::string_view line, float pixelSize,
                            float width);

}  // namespace vx::screen
