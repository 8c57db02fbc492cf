// Text measuring and layout on the baked font, with no GL involved.
#include "frontend/screen/text/font_atlas.h"
#include "frontend/screen/text/ellipsis.h"
#include "frontend/screen/text/word_wrap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vx::screen {
namespace {

// Exercises text measuring, line layout, ellipsis fitting and word wrapping against a real font,
// using only CPU-side calls. One atlas is loaded for the whole suite and shared through a static
// pointer that the suite owns, so tests on the fixture get it as const and cannot change it for
// each other. Tests that need to alter an atlas or make loading fail are plain tests with atlases
// of their own. Expected values are mostly relations between measurements, such as wider,
// proportional or fitting, so few checks depend on exact font metrics.
class FontAtlasTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    font_ = FontAtlas::load(kDefaultFontPath, &error).release();
    ASSERT_NE(font_, nullptr) << error;
  }
  static void TearDownTestSuite() {
    delete font_;
    // Cleared so that a repeated run in the same process starts from null and not from a dangling
    // pointer.
    font_ = nullptr;
  }
  static const FontAtlas& font() { return *font_; }

 private:
  static FontAtlas* font_;
};

FontAtlas* FontAtlasTest::font_ = nullptr;

TEST_F(FontAtlasTest, EmptyTextHasNoSize) {
  const TextSize size = font().measure("", 32.0f);
  EXPECT_EQ(size.width, 0.0f);
  EXPECT_EQ(size.height, 0.0f);
}

TEST_F(FontAtlasTest, EachAddedCharacterMakesTheLineWider) {
  const std::vector<std::string> growing = {"S",     "SC",     "SCO",     "SCOR",
                                            "SCORE", "SCORE:", "SCORE: 1"};
  // Starting from zero also requires the first single letter to have a positive width.
  float previous = 0.0f;
  for (const std::string& text : growing) {
    const float width = font().measure(text, 24.0f).width;
    EXPECT_GT(width, previous) << text;
    previous = width;
  }
}

// The font kerns "To" and "Te" tight but not "oT" or "eT": the same letters, narrower one way.
TEST_F(FontAtlasTest, KerningTightensAPairInItsOrderOnly) {
  for (const auto& [kerned, plain] : {std::pair{"To", "oT"}, std::pair{"Te", "eT"}}) {
    // The margin of two pixels at size 40 keeps rounding noise from passing as kerning.
    EXPECT_LT(font().lineWidth(kerned, 40.0f), font().lineWidth(plain, 40.0f) - 2.0f) << kerned;
    std::vector<PlacedGlyph> glyphs;
    font().layoutLine(kerned, 40.0f, {0.0f, 40.0f}, glyphs);
    ASSERT_EQ(glyphs.size(), 2u);
    std::vector<PlacedGlyph> alone;
    // Adding 1 to the C string skips the "T", so the second letter is laid out alone, starting
    // where an unkerned "T" would end. In the pair it must sit more than two pixels left of that,
    // which shows that layout applies kerning as well as measuring.
    font().layoutLine(kerned + 1, 40.0f, {font().lineWidth("T", 40.0f), 40.0f}, alone);
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_LT(glyphs[1].min.x, alone[0].min.x - 2.0f) << kerned;
  }
}

TEST_F(FontAtlasTest, SizeScalesInProportionToPixelSize) {
  const TextSize small = font().measure("Galaxy 12", 20.0f);
  const TextSize large = font().measure("Galaxy 12", 60.0f);
  // The tolerance is one percent of the larger size: a width of 300 may be off by 3 pixels.
  EXPECT_NEAR(large.width, small.width * 3.0f, 0.01f * large.width);
  EXPECT_NEAR(large.height, small.height * 3.0f, 0.01f * large.height);
}

TEST_F(FontAtlasTest, MultiLineTextIsAsTallAsItsLinesAndAsWideAsTheWidest) {
  const float line = font().lineHeight(30.0f);
  struct Case {
    const char* text;
    int lines;
    const char* widest;
  };
  // A trailing break opens an empty line that still counts, so "TRAILING\n" is two line heights
  // tall, although wholly empty text measures zero.
  const Case cases[] = {{"ONE", 1, "ONE"},
                        {"ONE\nTHREE", 2, "THREE"},
                        {"A\nLONGEST LINE\nB", 3, "LONGEST LINE"},
                        {"TRAILING\n", 2, "TRAILING"}};
  for (const Case& c : cases) {
    const TextSize size = font().measure(c.text, 30.0f);
    EXPECT_FLOAT_EQ(size.height, line * static_cast<float>(c.lines)) << c.text;
    EXPECT_FLOAT_EQ(size.width, font().lineWidth(c.widest, 30.0f)) << c.text;
  }
  EXPECT_GE(line, 30.0f);
}

TEST_F(FontAtlasTest, LatinOneLettersAndTheGamesSignsAreBakedAndOthersFallBackToQuestionMark) {
  // Fallback is recognised by width alone: a character drawn as a question mark measures exactly
  // as one.
  const float question = font().lineWidth("?", 40.0f);
  EXPECT_NE(font().lineWidth("\xC3\x97", 40.0f), question);            // multiplication sign
  EXPECT_NE(font().lineWidth("\xE2\x80\xA2", 40.0f), question);        // the objectives' bullet
  EXPECT_NE(font().lineWidth("\xE2\x96\xB6", 40.0f), question);        // a right-pointing triangle
  EXPECT_FLOAT_EQ(font().lineWidth("\xE2\x86\x94", 40.0f), question);  // a two-way arrow
  EXPECT_FLOAT_EQ(font().lineWidth("\t", 40.0f), font().lineWidth(" ", 40.0f));
  EXPECT_FLOAT_EQ(font().lineWidth("\xC3", 40.0f), question);  // cut-off sequence
  EXPECT_FLOAT_EQ(font().lineWidth("\xFF", 40.0f), question);  // never valid
}

TEST_F(FontAtlasTest, LaidOutGlyphsStayInsideTheMeasuredBox) {
  const float size = 48.0f;
  const std::string text = "Hyper Velocity";
  std::vector<PlacedGlyph> glyphs;
  const glm::vec2 start(100.0f, 200.0f);
  font().layoutLine(text, size, start, glyphs);
  // Fourteen characters give thirteen glyphs, and the exact count makes the box checks below cover
  // every visible letter.
  ASSERT_EQ(glyphs.size(), text.size() - 1);  // the space has no bitmap
  const float width = font().lineWidth(text, size);
  // The start point lies on the baseline and y grows downwards, so the top of the line is the
  // ascent above it.
  const float top = start.y - font().ascent(size);
  const float bottom = top + font().lineHeight(size);
  for (const PlacedGlyph& g : glyphs) {
    // Four pixels of slack on each side allow for bitmaps that reach slightly past their advance
    // box.
    EXPECT_GE(g.min.x, start.x - 4.0f);
    EXPECT_LE(g.max.x, start.x + width + 4.0f);
    EXPECT_GE(g.min.y, top - 4.0f);
    EXPECT_LE(g.max.y, bottom + 4.0f);
    EXPECT_LT(g.uvMin.x, g.uvMax.x);
    EXPECT_LT(g.uvMin.y, g.uvMax.y);
  }
  for (std::size_t i = 1; i < glyphs.size(); ++i) EXPECT_GT(glyphs[i].min.x, glyphs[i - 1].min.x);
}

TEST_F(FontAtlasTest, AtlasHoldsOneCoverageByteATexel) {
  const CoverageImage& image = font().image();
  ASSERT_GT(image.width, 0);
  ASSERT_GT(image.height, 0);
  ASSERT_EQ(image.values.size(), static_cast<std::size_t>(image.width) * image.height);
  // Counts texels more than half covered, so an atlas of the right size but blank or nearly so
  // fails.
  const auto covered = std::count_if(image.values.begin(), image.values.end(),
                                     [](std::uint8_t v) { return v > 128; });
  EXPECT_GT(covered, 10000);
}

TEST(FontAtlasRelease, LayoutIsTheSameOnceTheImageIsReleased) {
  std::string error;
  auto atlas = FontAtlas::load(kDefaultFontPath, &error);
  ASSERT_NE(atlas, nullptr) << error;
  std::vector<PlacedGlyph> before, after;
  atlas->layoutLine("Galaxy 12", 30.0f, {5.0f, 40.0f}, before);
  // Releasing empties the pixel values only; glyph positions and texture coordinates must not
  // depend on them.
  atlas->releaseImage();
  EXPECT_TRUE(atlas->image().values.empty());
  atlas->layoutLine("Galaxy 12", 30.0f, {5.0f, 40.0f}, after);
  ASSERT_EQ(before.size(), after.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(before[i].uvMin, after[i].uvMin);
    EXPECT_EQ(before[i].uvMax, after[i].uvMax);
    EXPECT_EQ(before[i].min, after[i].min);
  }
}

TEST_F(FontAtlasTest, ALineTooWideIsCutBetweenCharactersToFitWithAnEllipsis) {
  const std::string ellipsis = "\xE2\x80\xA6";
  const float size = 40.0f;
  const float room = 300.0f;
  EXPECT_EQ(fitWithEllipsis(font(), "Ada", size, room), "Ada");
  const std::string name(500, 'W');
  const std::string fitted = fitWithEllipsis(font(), name, size, room);
  // Also keeps the size subtractions below from wrapping around.
  ASSERT_GT(fitted.size(), ellipsis.size());
  EXPECT_EQ(fitted.substr(fitted.size() - ellipsis.size()), ellipsis);
  EXPECT_LE(font().lineWidth(fitted, size), room);
  // As much as fits: one more letter would not.
  const std::string kept = fitted.substr(0, fitted.size() - ellipsis.size());
  EXPECT_GT(font().lineWidth(kept + "W" + ellipsis, size), room);
  // Two-byte letters are never split, and a cut never ends on a space before the ellipsis.
  std::string accented;
  for (int i = 0; i < 200; ++i) accented += "\xC3\xA9 ";
  const std::string cut = fitWithEllipsis(font(), accented, size, room);
  EXPECT_LE(font().lineWidth(cut, size), room);
  const std::string start = cut.substr(0, cut.size() - ellipsis.size());
  EXPECT_NE(start.back(), ' ');
  // The letter is the bytes C3 A9, so ending on A9 means it was kept whole; ending on C3 would
  // mean a cut through its middle.
  EXPECT_EQ(start.back(), '\xA9') << start;
  // No room even for the ellipsis leaves nothing to draw.
  EXPECT_EQ(fitWithEllipsis(font(), name, size, 1.0f), "");
}

TEST(FontAtlasLoad, MissingOrBrokenFontFilesGiveAnError) {
  std::string error;
  EXPECT_EQ(FontAtlas::load("/nonexistent/font.ttf", &error), nullptr);
  EXPECT_NE(error.find("/nonexistent/font.ttf"), std::string::npos) << error;
  // Emptied so that the next check sees only what the second load wrote.
  error.clear();
  EXPECT_EQ(FontAtlas::fromMemory({'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't'}, &error),
            nullptr);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(FontAtlas::fromMemory({}, &error), nullptr);
}

TEST_F(FontAtlasTest, ALongTextBreaksAtSpacesIntoLinesThatEachFit) {
  const float size = 40.0f;
  const float room = 400.0f;
  EXPECT_EQ(wrapToWidth(font(), "Short tip.", size, room), "Short tip.");
  const std::string tip = "Grab a Magnetic Field To Collect Stars From Distance.";
  const std::string wrapped = wrapToWidth(font(), tip, size, room);
  std::string rejoined = wrapped;
  std::replace(rejoined.begin(), rejoined.end(), '\n', ' ');
  // Equality also shows that each break replaces exactly one space, with nothing added, dropped or
  // trimmed.
  EXPECT_EQ(rejoined, tip) << "only spaces become breaks";
  std::size_t from = 0;
  int lines = 0;
  for (;;) {
    const std::size_t end = wrapped.find('\n', from);
    // On the last line the search gives npos, which substr takes as "to the end"; otherwise the
    // length leaves out the break.
    const std::string line = wrapped.substr(from, end == std::string::npos ? end : end - from);
    EXPECT_LE(font().lineWidth(line, size), room) << line;
    ++lines;
    if (end == std::string::npos) break;
    from = end + 1;
  }
  // Guards against the loop passing on a text that was never wrapped.
  EXPECT_GE(lines, 2);
  // Its own breaks stay, and a word too wide for the room keeps a line of its own.
  EXPECT_EQ(wrapToWidth(font(), "A\nB", size, room), "A\nB");
  const std::string word(40, 'W');
  // Forty wide letters exceed the room, yet the word is neither split nor shortened; the spaces on
  // both sides become breaks, giving three lines.
  EXPECT_EQ(wrapToWidth(font(), "a " + word + " b", size, room), "a\n" + word + "\nb");
}

}  // namespace
}  // namespace vx::screen
