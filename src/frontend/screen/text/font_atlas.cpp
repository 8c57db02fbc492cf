// Baking with stb_truetype's packer. Layout uses the font's own metrics scaled to the requested
// size, so measuring and drawing agree at any size; the baked sizes only supply the bitmaps.
#include "frontend/screen/text/font_atlas.h"

#include <stb/stb_rect_pack.h>
#include <stb/stb_truetype.h>

#include <algorithm>
#include <array>
#include <fstream>

namespace vx::screen {
namespace {

constexpr std::array<float, 3> kBakeSizes = {18.0f, 36.0f, 72.0f};
constexpr int kAsciiFirst = 32, kAsciiCount = 95;   // ' ' to '~'
constexpr int kLatinFirst = 160, kLatinCount = 96;  // no-break space to 'ÿ'
// The few signs beyond Latin-1 that the game's texts and screens use: the bullet of the
// objective lines and tips, dashes, quotes, the ellipsis, arrows and a star.
constexpr std::array<std::uint32_t, 13> kExtras = {0x2013, 0x2014, 0x2018, 0x2019, 0x201C,
                                                   0x201D, 0x2022, 0x2026, 0x2190, 0x2192,
                                                   0x25B6, 0x25C0, 0x2605};
constexpr int kExtraFirst = kAsciiCount + kLatinCount;
constexpr int kGlyphsPerSize = kExtraFirst + static_cast<int>(kExtras.size());
constexpr int kAtlasWidth = 1024;
constexpr std::size_t kNoGlyph = static_cast<std::size_t>(-1);

// Index of a code point in one baked size, or that of '?' for anything not baked.
int glyphIndex(std::uint32_t codepoint) {
  if (codepoint == '\t') return ' ' - kAsciiFirst;  // a tab in a line of text is a gap
  if (codepoint >= kAsciiFirst && codepoint < kAsciiFirst + kAsciiCount) {
    return static_cast<int>(codepoint) - kAsciiFirst;
  }
  if (codepoint >= kLatinFirst && codepoint < kLatinFirst + kLatinCount) {
    return kAsciiCount + static_cast<int>(codepoint) - kLatinFirst;
  }
  for (std::size_t i = 0; i < kExtras.size(); ++i) {
    if (kExtras[i] == codepoint) return kExtraFirst + static_cast<int>(i);
  }
  return '?' - kAsciiFirst;
}

std::uint32_t codepointOf(int index) {
  if (index < kAsciiCount) return static_cast<std::uint32_t>(kAsciiFirst + index);
  if (index < kExtraFirst) return static_cast<std::uint32_t>(kLatinFirst + index - kAsciiCount);
  return kExtras[static_cast<std::size_t>(index - kExtraFirst)];
}

// Malformed bytes decode to U+FFFD (and then draw as '?') rather than stopping the line.
std::vector<std::uint32_t> decodeUtf8(std::string_view text) {
  std::vector<std::uint32_t> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    std::uint32_t cp = lead;
    if (lead >= 0xF8 || (lead >= 0x80 && lead < 0xC0)) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    if (lead >= 0xF0) {
      extra = 3;
      cp = lead & 0x07u;
    } else if (lead >= 0xE0) {
      extra = 2;
      cp = lead & 0x0Fu;
    } else if (lead >= 0xC0) {
      extra = 1;
      cp = lead & 0x1Fu;
    }
    if (i + static_cast<std::size_t>(extra) >= text.size()) {
      out.push_back(0xFFFD);
      break;
    }
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0u) != 0x80u) ok = false;
      cp = (cp << 6) | (next & 0x3Fu);
    }
    out.push_back(ok ? cp : 0xFFFD);
    i += ok ? static_cast<std::size_t>(extra) + 1 : 1;
  }
  return out;
}

}  // namespace

// Everything layout needs, taken from the font file while baking; the file itself (most of a
// megabyte, mostly outlines of glyphs the game never draws) is not kept.
struct FontAtlas::Font {
  float unitScale = 0.0f;  // font units to pixels at a pixel size of 1
  int ascent = 0, descent = 0, lineGap = 0;
  std::array<std::array<stbtt_packedchar, kGlyphsPerSize>, kBakeSizes.size()> baked{};
  std::array<int, kGlyphsPerSize> advances{};
  // Font units between each pair of baked glyphs, [previous * kGlyphsPerSize + next].
  std::vector<std::int16_t> kerning;

  float kern(std::size_t previous, std::size_t next) const {
    return static_cast<float>(kerning[previous * kGlyphsPerSize + next]);
  }
};

FontAtlas::FontAtlas() : font_(std::make_unique<Font>()) {}
FontAtlas::~FontAtlas() = default;

std::unique_ptr<FontAtlas> FontAtlas::load(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot open font file " + path;
    return nullptr;
  }
  // Read at the file's length, rather than grown a byte at a time to as much again.
  in.seekg(0, std::ios::end);
  std::vector<unsigned char> bytes(
      static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)));
  in.seekg(0, std::ios::beg);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!in) {
    if (error) *error = "cannot read font file " + path;
    return nullptr;
  }
  auto atlas = fromMemory(std::move(bytes), error);
  if (!atlas && error) *error = path + ": " + *error;
  return atlas;
}

std::unique_ptr<FontAtlas> FontAtlas::fromMemory(std::vector<unsigned char> fontFile,
                                                 std::string* error) {
  std::unique_ptr<FontAtlas> atlas(new FontAtlas());
  Font& font = *atlas->font_;
  stbtt_fontinfo info{};
  const int offset = fontFile.empty() ? -1 : stbtt_GetFontOffsetForIndex(fontFile.data(), 0);
  if (offset < 0 || !stbtt_InitFont(&info, fontFile.data(), offset)) {
    if (error) *error = "not a TrueType font";
    return nullptr;
  }
  font.unitScale = stbtt_ScaleForPixelHeight(&info, 1.0f);
  stbtt_GetFontVMetrics(&info, &font.ascent, &font.descent, &font.lineGap);
  std::array<int, kGlyphsPerSize> glyphIds{};
  for (std::size_t i = 0; i < glyphIds.size(); ++i) {
    glyphIds[i] = stbtt_FindGlyphIndex(&info, static_cast<int>(codepointOf(static_cast<int>(i))));
    int lsb = 0;
    stbtt_GetGlyphHMetrics(&info, glyphIds[i], &font.advances[i], &lsb);
  }
  // About two milliseconds for the pairs of two hundred glyphs, on the thread that bakes.
  font.kerning.resize(glyphIds.size() * glyphIds.size());
  for (std::size_t a = 0; a < glyphIds.size(); ++a) {
    for (std::size_t b = 0; b < glyphIds.size(); ++b) {
      font.kerning[a * glyphIds.size() + b] =
          static_cast<std::int16_t>(stbtt_GetGlyphKernAdvance(&info, glyphIds[a], glyphIds[b]));
    }
  }

  // The packer wants the extra code points as ints.
  std::array<int, kExtras.size()> extras{};
  for (std::size_t i = 0; i < kExtras.size(); ++i) extras[i] = static_cast<int>(kExtras[i]);

  // Grow the atlas until every size fits.
  for (int height = 256; height <= 4096; height *= 2) {
    std::vector<unsigned char> coverage(static_cast<std::size_t>(kAtlasWidth * height), 0);
    stbtt_pack_context context;
    if (!stbtt_PackBegin(&context, coverage.data(), kAtlasWidth, height, 0, 2, nullptr)) break;
    std::vector<stbtt_pack_range> ranges;
    for (std::size_t s = 0; s < kBakeSizes.size(); ++s) {
      ranges.push_back(
          {kBakeSizes[s], kAsciiFirst, nullptr, kAsciiCount, font.baked[s].data(), 0, 0});
      ranges.push_back({kBakeSizes[s], kLatinFirst, nullptr, kLatinCount,
                        font.baked[s].data() + kAsciiCount, 0, 0});
      ranges.push_back({kBakeSizes[s], 0, extras.data(), static_cast<int>(extras.size()),
                        font.baked[s].data() + kExtraFirst, 0, 0});
    }
    const int packed = stbtt_PackFontRanges(&context, fontFile.data(), 0, ranges.data(),
                                            static_cast<int>(ranges.size()));
    stbtt_PackEnd(&context);
    if (!packed) continue;
    atlas->image_ = {kAtlasWidth, height, std::move(coverage)};
    atlas->atlasSize_ = {static_cast<float>(kAtlasWidth), static_cast<float>(height)};
    return atlas;
  }
  if (error) *error = "font glyphs do not fit in the atlas";
  return nullptr;
}

float FontAtlas::lineHeight(float pixelSize) const {
  return static_cast<float>(font_->ascent - font_->descent + font_->lineGap) * font_->unitScale *
         pixelSize;
}

float FontAtlas::ascent(float pixelSize) const {
  return static_cast<float>(font_->ascent) * font_->unitScale * pixelSize;
}

float FontAtlas::lineWidth(std::string_view line, float pixelSize) const {
  float width = 0.0f;
  const float scale = font_->unitScale * pixelSize;
  std::size_t previous = kNoGlyph;
  for (std::uint32_t cp : decodeUtf8(line)) {
    const auto index = static_cast<std::size_t>(glyphIndex(cp));
    if (previous != kNoGlyph) width += font_->kern(previous, index) * scale;
    width += static_cast<float>(font_->advances[index]) * scale;
    previous = index;
  }
  return width;
}

TextSize FontAtlas::measure(std::string_view text, float pixelSize) const {
  if (text.empty()) return {};
  TextSize size;
  int lines = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    const std::string_view line =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    size.width = std::max(size.width, lineWidth(line, pixelSize));
    ++lines;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  size.height = static_cast<float>(lines) * lineHeight(pixelSize);
  return size;
}

void FontAtlas::layoutLine(std::string_view line, float pixelSize, glm::vec2 baselineStart,
                           std::vector<PlacedGlyph>& out) const {
  // The smallest bake at least as large as asked for keeps minification mild.
  std::size_t bake = kBakeSizes.size() - 1;
  for (std::size_t s = 0; s < kBakeSizes.size(); ++s) {
    if (kBakeSizes[s] >= pixelSize) {
      bake = s;
      break;
    }
  }
  const float bitmapScale = pixelSize / kBakeSizes[bake];
  const float scale = font_->unitScale * pixelSize;
  glm::vec2 pen = baselineStart;
  std::size_t previous = kNoGlyph;
  for (std::uint32_t cp : decodeUtf8(line)) {
    const auto index = static_cast<std::size_t>(glyphIndex(cp));
    if (previous != kNoGlyph) pen.x += font_->kern(previous, index) * scale;
    const stbtt_packedchar& c = font_->baked[bake][index];
    if (c.x1 > c.x0 && c.y1 > c.y0) {
      out.push_back({pen + glm::vec2(c.xoff, c.yoff) * bitmapScale,
                     pen + glm::vec2(c.xoff2, c.yoff2) * bitmapScale,
                     glm::vec2(c.x0, c.y0) / atlasSize_, glm::vec2(c.x1, c.y1) / atlasSize_});
    }
    pen.x += static_cast<float>(font_->advances[index]) * scale;
    previous = index;
  }
}

}  // namespace vx::screen
