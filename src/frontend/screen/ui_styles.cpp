/*
 * Turns label and text-widget styles into the text renderer's TextStyle, and fits label rectangles
 * and panel corners to the screen. Both style functions share rgba and alignmentOf, and derive the
 * outline or shadow from the final pixel size, so that is set first. Nothing is kept between
 * calls; UiRenderer passes the alignment from overlayTextStyle on to keepLabelOnScreen.
 */
#include "frontend/screen/ui_styles.h"

#include <algorithm>

#include "platform/widgets.h"

namespace vx::screen {
namespace {
glm::vec4 rgba(const vx::Color& c) { return {c.r, c.g, c.b, c.a}; }
}  // namespace

// An alignment without a case leaves both outputs as they came in; for the style functions below,
// those are TextStyle's own defaults.
void alignmentOf(vx::TextAlign alignment, HorizontalAlign& horizontal, VerticalAlign& vertical) {
  switch (alignment) {
    case vx::TextAlign::UpperLeft:
      horizontal = HorizontalAlign::Left;
      vertical = VerticalAlign::Top;
      return;
    case vx::TextAlign::UpperCenter:
      horizontal = HorizontalAlign::Centre;
      vertical = VerticalAlign::Top;
      return;
    case vx::TextAlign::MiddleLeft:
      horizontal = HorizontalAlign::Left;
      vertical = VerticalAlign::Middle;
      return;
    case vx::TextAlign::MiddleCenter:
      horizontal = HorizontalAlign::Centre;
      vertical = VerticalAlign::Middle;
      return;
    case vx::TextAlign::LowerCenter:
      horizontal = HorizontalAlign::Centre;
      vertical = VerticalAlign::Bottom;
      return;
  }
}

TextStyle overlayTextStyle(const vx::LabelStyle& style) {
  TextStyle out;
  out.pixelSize = static_cast<float>(std::max(style.fontSize, 1));
  out.colour = rgba(style.color);
  alignmentOf(style.alignment, out.horizontal, out.vertical);
  if (style.outline) {
    // The floor holds up to 24 pixels: size 16 gets 1.5, size 48 gets 3.
    out.outlineWidth = std::max(1.5f, out.pixelSize / 16.0f);
    out.outlineColour = {0.0f, 0.0f, 0.0f, std::min(1.0f, style.color.a)};
  } else {
    const float drop = std::max(1.5f, out.pixelSize / 18.0f);
    out.shadowOffset = {drop, drop};
    // Alpha follows the text's, so a fading label takes its shadow along.
    out.shadowColour = {0.0f, 0.0f, 0.0f, 0.7f * style.color.a};
  }
  return out;
}

TextStyle widgetTextStyle(const vx::Text& text, float scale) {
  TextStyle out;
  out.pixelSize = std::max(static_cast<float>(text.fontSize) * scale, 1.0f);
  out.colour = rgba(text.color);
  alignmentOf(text.alignment, out.horizontal, out.vertical);
  const float drop = std::max(1.0f, out.pixelSize / 20.0f);
  out.shadowOffset = {drop, drop};
  out.shadowColour = {0.0f, 0.0f, 0.0f, 0.65f * text.color.a};
  return out;
}

UiRect keepLabelOnScreen(const UiRect& area, float textWidth, HorizontalAlign horizontal,
                         float screenWidth, float margin) {
  float left = area.x;
  // Text wider than the area makes this negative, so the line sticks out equally on both sides.
  if (horizontal == HorizontalAlign::Centre) left += (area.width - textWidth) / 2;
  if (horizontal == HorizontalAlign::Right) left += area.width - textWidth;
  float shift = 0;
  // With a 400 pixel screen, margin 10 and a 160 pixel line starting at 270, the end at 430 passes
  // 390, so the shift is -40.
  if (left + textWidth > screenWidth - margin) shift = screenWidth - margin - (left + textWidth);
  // A line wider than the screen keeps its start in view.
  if (left + shift < margin) shift = margin - left;
  UiRect moved = area;
  moved.x += shift;
  return moved;
}

float panelCornerRadius(const UiRect& area, glm::vec2 screen) {
  // Half a pixel of slack: anchored layouts put edges on fractions of a pixel.
  const bool coversScreen = area.x <= 0.5f && area.y <= 0.5f &&
                            area.x + area.width >= screen.x - 0.5f &&
                            area.y + area.height >= screen.y - 0.5f;
  return coversScreen ? 0.0f : std::min(area.width, area.height) * 0.2f;
}

}  // namespace vx::screen
