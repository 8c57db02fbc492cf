// Where the page's full-screen button stands: in the top right corner of the safe area, or, where
// the banner or the counters' bar reach into that corner (an upright phone's bar spans its
// width), just under the lowest of them, so it hides neither.
#pragma once

#include <vector>

#include "platform/input.h"
#include "platform/math.h"
#include "platform/overlay.h"

namespace vx {
class World;
}

namespace vx::web {

// The button's top in screen pixels, for a button of `side` pixels kept `margin` pixels from the
// safe area's edges and from what it must not cover (`taken`, screen rectangles).
float fullscreenTop(const std::vector<vx::Rect>& taken, float screenWidth,
                    const vx::SafeInsets& insets, float side, float margin);

// The rectangles of the banner and the counters' bar that are on screen now.
std::vector<vx::Rect> fullscreenNeighbours(const vx::World& world, vx::Vec2 screen);

}  // namespace vx::web
