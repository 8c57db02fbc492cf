// How the game's widgets look on screen: a label style or a text widget turned into the text
// renderer's style (size in pixels, alignment, and an outline or shadow to read over the scene),
// and the corners of plain panels.
#pragma once

#include "frontend/screen/text/text_renderer.h"
#include "frontend/screen/ui/ui_batch.h"
#include "platform/overlay.h"

namespace vx {
class Text;
}

namespace vx::screen {

void alignmentOf(vx::TextAlign alignment, HorizontalAlign& horizontal, VerticalAlign& vertical);
// Overlay labels are sized in screen pixels already.
TextStyle overlayTextStyle(const vx::LabelStyle& style);
// Text widgets are sized in reference pixels: `scale` screen pixels each.
TextStyle widgetTextStyle(const vx::Text& text, float scale);
// An overlay label's rectangle, moved sideways just enough that a line `textWidth` pixels wide,
// aligned in it as `horizontal` says, stays on a screen `screenWidth` pixels wide and `margin`
// pixels clear of its edges. Labels are placed by fractions of the screen, and on a narrow one
// their text can run past its edge.
UiRect keepLabelOnScreen(const UiRect& area, float textWidth, HorizontalAlign horizontal,
                         float screenWidth, float margin);
// The corner radius of a plain panel: a fifth of its shorter side, except for a panel covering
// the whole screen, whose round corners would let the scene show in the screen's corners.
float panelCornerRadius(const UiRect& area, glm::vec2 screen);

}  // namespace vx::screen
