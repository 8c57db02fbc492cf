// Outlines are the glyphs stamped at four diagonal offsets under the fill: cheap, and at the one to
// three pixel widths an interface uses, as closed as eight stamps would be.
#include "frontend/screen/text/text_renderer.h"

#include <algorithm>

namespace vx::screen {

// Uploads from the atlas's image, so it has to be built before that image is released.
TextRenderer::TextRenderer(const FontAtlas& atlas) : atlas_(atlas), texture_(atlas.image()) {}

// Lays out every line into glyphs_ once, then hands that same list to queue() for each layer, so
// shadow and outline cost no further layout.
UiRect TextRenderer::draw(UiBatch& batch, std::string_view text, const UiRect& area,
                          const TextStyle& style) {
  if (text.empty()) return {area.x, area.y, 0.0f, 0.0f};
  const TextSize block = atlas_.measure(text, style.pixelSize);
  float top = area.y;
  // With an area at y 100, 50 high, and a block 30 high, Middle starts at 110 and Bottom at 120. A
  // block taller than the area starts above it in both cases.
  if (style.vertical == VerticalAlign::Middle) top = area.y + (area.height - block.height) * 0.5f;
  if (style.vertical == VerticalAlign::Bottom) top = area.y + area.height - block.height;

  glyphs_.clear();
  const float lineHeight = atlas_.lineHeight(style.pixelSize);
  float baseline = top + atlas_.ascent(style.pixelSize);
  // The extents start at opposite edges, so the first line's min and max pull them onto real text.
  float left = area.x + area.width;
  float right = area.x;
  std::size_t start = 0;
  // A trailing '\n' gives one more, empty line: "a\n" runs the loop twice.
  while (true) {
    const std::size_t end = text.find('\n', start);
    const std::string_view line =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    const float width = atlas_.lineWidth(line, style.pixelSize);
    float x = area.x;
    if (style.horizontal == HorizontalAlign::Centre) x = area.x + (area.width - width) * 0.5f;
    if (style.horizontal == HorizontalAlign::Right) x = area.x + area.width - width;
    left = std::min(left, x);
    right = std::max(right, x + width);
    atlas_.layoutLine(line, style.pixelSize, {x, baseline}, glyphs_);
    if (end == std::string_view::npos) break;
    start = end + 1;
    baseline += lineHeight;
  }

  // The batch paints in the order quads are queued, so the shadow goes first, then the outline,
  // and the fill last to lie on top of both.
  if (style.shadowOffset != glm::vec2(0.0f)) queue(batch, style.shadowOffset, style.shadowColour);
  if (style.outlineWidth > 0.0f) {
    // The offset applies to both axes: a width of 2 gives 1.7 across and 1.7 down, about 2.4
    // pixels along the diagonal.
    const float d = style.outlineWidth * 0.85f;
    const glm::vec2 offsets[] = {{d, d}, {-d, d}, {d, -d}, {-d, -d}};
    for (glm::vec2 offset : offsets) queue(batch, offset, style.outlineColour);
  }
  queue(batch, glm::vec2(0.0f), style.colour);
  return {left, top, std::max(0.0f, right - left), block.height};
}

void TextRenderer::queue(UiBatch& batch, glm::vec2 offset, glm::vec4 colour) {
  for (const PlacedGlyph& g : glyphs_) {
    const UiRect rect{g.min.x + offset.x, g.min.y + offset.y, g.max.x - g.min.x, g.max.y - g.min.y};
    batch.image(rect, texture_, colour, {g.uvMin.x, g.uvMin.y, g.uvMax.x, g.uvMax.y});
  }
}

}  // namespace vx::screen
