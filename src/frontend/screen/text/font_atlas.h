// A TrueType font baked into one coverage atlas at a few pixel sizes, with layout and measuring
// that need no GL (the atlas image is uploaded by the text renderer).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "frontend/screen/texture_gen.h"

namespace vx::screen {

inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kDefaultBoldFontPath =
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

struct TextSize {
  float width = 0.0f;
  float height = 0.0f;
};

// One glyph placed on screen: its pixel rectangle and where it sits in the atlas.
struct PlacedGlyph {
  glm::vec2 min;
  glm::vec2 max;
  glm::vec2 uvMin;
  glm::vec2 uvMax;
};

class FontAtlas {
 public:
  // Text is UTF-8; printable ASCII and Latin-1 are baked, anything else draws as '?'.
  static std::unique_ptr<FontAtlas> load(const std::string& path, std::string* error);
  static std::unique_ptr<FontAtlas> fromMemory(std::vector<unsigned char> fontFile,
                                               std::string* error);
  ~FontAtlas();
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

  // `pixelSize` is the distance from the lowest descender to the highest ascender.
  TextSize measure(std::string_view text, float pixelSize) const;
  float lineWidth(std::string_view line, float pixelSize) const;
  float lineHeight(float pixelSize) const;
  float ascent(float pixelSize) const;

  // Appends the glyphs of one line (no '\n') starting at the pen position on the baseline.
  void layoutLine(std::string_view line, float pixelSize, glm::vec2 baselineStart,
                  std::vector<PlacedGlyph>& out) const;

  // Glyph coverage, one byte a texel; empty once released.
  const CoverageImage& image() const { return image_; }
  // Frees the image (half a megabyte) once it is uploaded; measuring and layout go on working.
  void releaseImage() { image_ = CoverageImage(); }

 private:
  struct Font;
  FontAtlas();

  std::unique_ptr<Font> font_;
  CoverageImage image_;
  glm::vec2 atlasSize_{1.0f};
};

}  // namespace vx::screen
