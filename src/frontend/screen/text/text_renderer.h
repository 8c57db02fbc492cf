// Text laid out in a screen rectangle and queued into the interface batch, with an outline or a
// drop shadow so labels stay legible over the moving scene.
#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "frontend/screen/gl/texture.h"
#include "frontend/screen/text/font_atlas.h"
#include "frontend/screen/ui/ui_batch.h"

namespace vx::screen {

enum class HorizontalAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  float pixelSize = 24.0f;
  glm::vec4 colour{1.0f};
  HorizontalAlign horizontal = HorizontalAlign::Left;
  VerticalAlign vertical = VerticalAlign::Top;
  float outlineWidth = 0.0f;  // pixels; 0 for none
  glm::vec4 outlineColour{0.0f, 0.0f, 0.0f, 1.0f};
  glm::vec2 shadowOffset{0.0f};  // pixels, +y down; zero for none
  glm::vec4 shadowColour{0.0f, 0.0f, 0.0f, 0.6f};
};

class TextRenderer {
 public:
  // The atlas must outlive the renderer; its image is uploaded here.
  explicit TextRenderer(const FontAtlas& atlas);

  const FontAtlas& atlas() const { return atlas_; }
  // Each line is aligned on its own inside `area`; the block of lines as a whole vertically.
  // Returns where the block of lines went (its outline and shadow aside), which may run past
  // `area`.
  UiRect draw(UiBatch& batch, std::string_view text, const UiRect& area, const TextStyle& style);

 private:
  void queue(UiBatch& batch, glm::vec2 offset, glm::vec4 colour);

  const FontAtlas& atlas_;
  Texture texture_;
  std::vector<PlacedGlyph> glyphs_;
};

}  // namespace vx::screen
