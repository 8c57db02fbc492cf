// Sparse backdrop layers: which cells of a picture count as lit, and that drawing only those
// cells gives the same pixels as the full-screen layer. The drawing test needs a display.
#include "frontend/screen/gl/sparse_backdrop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "frontend/desktop/gl/screenshot.h"
#include "frontend/desktop/window.h"
#include "frontend/screen/named_images.h"

namespace vx::screen {
namespace {

// Checks that a mostly black picture can be drawn as a few rectangles of texels without changing
// what is seen. The LitCells tests need no display: they feed small made-up pictures and the
// game's own surfaces to litCells and examine the rectangles and the sparse flag. The
// SparseBackdropDrawing tests draw with OpenGL, taking the full-screen Backdrop as the reference
// and comparing the framebuffers. For SparseBackdrop the order is begin(), add() for each layer
// with its cells, then draw().
Image blackWith(int width, int height, const std::vector<glm::ivec2>& lit) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.setPixel(x, y, {0.0f, 0.0f, 0.0f, 1.0f});
  }
  for (const glm::ivec2 p : lit) image.setPixel(p.x, p.y, {0.5f, 0.5f, 0.5f, 1.0f});
  return image;
}

// Comparing vectors depends on order, while the order in which litCells lists its rectangles does
// not matter here. Rectangles that share no texel have different origins, so row then column
// settles the order completely.
std::vector<TexelRect> sorted(std::vector<TexelRect> rects) {
  std::sort(rects.begin(), rects.end(), [](const TexelRect& a, const TexelRect& b) {
    return a.origin.y != b.origin.y ? a.origin.y < b.origin.y : a.origin.x < b.origin.x;
  });
  return rects;
}

// Linear filtering blends neighbouring texels, so a lit texel can show up to one texel away on
// every side. With cells of 4, a star at (5,6) reaches x 4 to 6 and y 5 to 7, all in the cell at
// (4,4). One at (4,4) reaches 3 to 5 both ways, touching four cells that join into one 8 by 8
// rectangle. One at (31,0) reaches column 0 and row 31 round the edges, so all four corner cells
// are needed.
TEST(LitCells, TakeInTheCellsWhoseFilteredTexelsReachALitOneAcrossTheWrap) {
  const struct {
    std::vector<glm::ivec2> lit;
    int cellTexels;
    // Each is an origin and a size. In the last case the stars reach 4 to 6 and 6 to 8 both ways
    // and share texel (6,6). Rows 4 and 5 give a 3 by 2 piece, row 6 one run of 5 from x 4 to 8,
    // and rows 7 and 8 another 3 by 2.
    std::vector<TexelRect> rects;
  } cases[] = {
      {{{5, 6}}, 4, {{{4, 4}, {4, 4}}}},  // well inside its cell
      {{{4, 4}}, 4, {{{0, 0}, {8, 8}}}},  // on a corner: its neighbours filter it
      {{{7, 5}}, 4, {{{4, 4}, {8, 4}}}},  // on the right edge
      {{{31, 0}},
       4,
       {{{0, 0}, {4, 4}}, {{28, 0}, {4, 4}}, {{0, 28}, {4, 4}}, {{28, 28}, {4, 4}}}},  // wraps
      {{{5, 6}}, 1, {{{4, 5}, {3, 3}}}},  // a star alone is one small quad
      // Two stars whose filtered texels touch: no texel in two rectangles.
      {{{5, 5}, {7, 7}}, 1, {{{4, 4}, {3, 2}}, {{4, 6}, {5, 1}}, {{6, 7}, {3, 2}}}},
  };
  for (const auto& c : cases) {
    const LitCells cells = litCells(blackWith(32, 32, c.lit), c.cellTexels);
    EXPECT_TRUE(cells.sparse);
    EXPECT_EQ(cells.textureSize, glm::ivec2(32, 32));
    EXPECT_EQ(sorted(cells.rects), sorted(c.rects)) << c.lit[0].x << "," << c.lit[0].y;
  }
}

TEST(LitCells, CoverEveryTexelThatFiltersALitOneExactlyOnce) {
  // 64 and 48 are multiples of every cell size tried, as litCells requires, and differ from each
  // other so that swapped axes would show.
  const Image stars = starField(64, 48, 40, 5);
  for (const int cellTexels : {1, 2, 4, 8}) {
    const LitCells cells = litCells(stars, cellTexels);
    std::vector<int> covered(64 * 48, 0);
    for (const TexelRect& r : cells.rects) {
      // This has to stop the test before the counting loop, which would otherwise write outside
      // covered.
      ASSERT_TRUE(r.origin.x >= 0 && r.origin.y >= 0 && r.origin.x + r.size.x <= 64 &&
                  r.origin.y + r.size.y <= 48);
      for (int y = r.origin.y; y < r.origin.y + r.size.y; ++y) {
        for (int x = r.origin.x; x < r.origin.x + r.size.x; ++x) ++covered[y * 64 + x];
      }
    }
    for (int y = 0; y < 48; ++y) {
      for (int x = 0; x < 64; ++x) {
        bool near = false;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            // Adding the size before the remainder keeps the index from going negative: at x 0 the
            // left neighbour is (0 - 1 + 64) % 64 = 63.
            const glm::u8vec4 p = stars.pixel((x + dx + 64) % 64, (y + dy + 48) % 48);
            near = near || p.x + p.y + p.z > 0;
          }
        }
        const int count = covered[y * 64 + x];
        if (near) {
          EXPECT_EQ(count, 1) << x << "," << y << " in cells of " << cellTexels;
        } else {
          // Larger cells also take in dark texels, so one covering is allowed here, but never two.
          EXPECT_LE(count, 1) << x << "," << y << " in cells of " << cellTexels;
        }
      }
    }
  }
}

TEST(LitCells, AreAboutOneSmallQuadAStar) {
  // Not one quad for each texel or cell a star touches: those were thousands of triangles.
  const LitCells cells = litCells(surfaceImage("starfield"), sparseCellTexels("starfield"));
  EXPECT_LT(cells.rects.size(), 560u);
  int area = 0;
  for (const TexelRect& r : cells.rects) area += r.size.x * r.size.y;
  // The limit is 6000 texels, or 12 for each of 500 stars, against the 9 of a three by three
  // block. It catches rectangles that are few but too large, which the count above would let
  // through.
  EXPECT_LT(area, 500 * 12) << "about the three by three texels around each star";
}

TEST(LitCells, AreNotSparseWhenMostCellsAreLitOrTheCellsDoNotTileThePicture) {
  std::vector<glm::ivec2> many;
  // Eight texels on the diagonal. With their neighbours and the wrap they reach 12 of the 16
  // cells, too many to be worth drawing separately.
  for (int i = 0; i < 16; i += 2) many.emplace_back(i, i);
  EXPECT_FALSE(litCells(blackWith(16, 16, many), 4).sparse);
  // 18 is not a multiple of 4, so whole cells cannot tile this width, however few are lit.
  EXPECT_FALSE(litCells(blackWith(18, 16, {{5, 6}}), 4).sparse);
  EXPECT_TRUE(litCells(blackWith(16, 16, {}), 4).rects.empty());
  EXPECT_TRUE(litCells(blackWith(16, 16, {}), 4).sparse);
}

class SparseBackdropDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    // Skipping in SetUp also keeps the test body from running, so the pointers below are not used
    // while still null.
    if (!display || !*display) GTEST_SKIP() << "no display; run under xvfb-run for the GL tests";
    std::string error;
    window_ = desktop::Window::open({320, 200, false, "sparse backdrop test", true, false}, &error);
    ASSERT_NE(window_, nullptr) << error;
    window_->pollEvents();
    // The size is asked for in framebuffer pixels, since on a scaled display it can differ from
    // the 320 by 200 requested.
    size_ = window_->framebufferSize();
    glViewport(0, 0, size_.x, size_.y);
    full_ = Backdrop::create();
    sparse_ = SparseBackdrop::create(&error);
    ASSERT_NE(sparse_, nullptr) << error;
  }

  // Declared first so that it is destroyed last: the two backdrops must release their GL objects
  // while the window's context still exists.
  std::unique_ptr<desktop::Window> window_;
  glm::ivec2 size_{0};
  std::unique_ptr<Backdrop> full_;
  std::unique_ptr<SparseBackdrop> sparse_;
};

TEST_F(SparseBackdropDrawing, MatchesTheFullScreenLayerPixelForPixel) {
  const Image stars = starField(128, 128, 120, 3);
  const Texture texture(stars, {true, false});
  const LitCells cells = litCells(stars);
  ASSERT_TRUE(cells.sparse);
  const glm::vec4 tint(0.9f, 0.8f, 1.0f, 1.0f);
  // Magnified, scrolled past whole repeats, and shrunk to several repeats across the screen.
  for (const auto& [offset, scale] : {std::pair{glm::vec2(0.0f), glm::vec2(1.0f)},
                                      std::pair{glm::vec2(2.37f, -1.61f), glm::vec2(0.8f, 0.6f)},
                                      std::pair{glm::vec2(0.1f, 0.7f), glm::vec2(3.3f, 2.1f)}}) {
    const BackdropLayer layer{&texture, offset, scale, tint};
    full_->draw({layer});
    // Read back before the clear below, which wipes the reference picture.
    const Image expected = desktop::readFramebuffer(size_.x, size_.y);

    // The sparse pass leaves the gaps between its cells untouched, so they must already be black
    // to match the full layer. The depth must be cleared too, as the cells are tested against it.
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    sparse_->begin();
    ASSERT_TRUE(sparse_->add(layer, cells));
    EXPECT_EQ(sparse_->draw(), 1);
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    const Image actual = desktop::readFramebuffer(size_.x, size_.y);

    int lit = 0, different = 0;
    for (int y = 0; y < size_.y; ++y) {
      for (int x = 0; x < size_.x; ++x) {
        const glm::ivec4 e(expected.pixel(x, y)), a(actual.pixel(x, y));
        if (e.x + e.y + e.z > 0) ++lit;
        const glm::ivec4 d = glm::abs(e - a);
        // One step in 255 is allowed for rounding between the two ways of drawing; alpha is not
        // compared.
        if (std::max({d.x, d.y, d.z}) > 1) ++different;
      }
    }
    // Two black pictures would match as well, so the reference must really show stars.
    EXPECT_GT(lit, 100) << "the stars should show at scale " << scale.x;
    EXPECT_EQ(different, 0) << "at scale " << scale.x;
  }
}

TEST_F(SparseBackdropDrawing, EachOfSeveralLayersDrawsItsOwnCells) {
  const Image near = starField(128, 128, 120, 3), far = starField(128, 128, 60, 8);
  const Texture nearTexture(near, {true, false}), farTexture(far, {true, false});
  const BackdropLayer layers[] = {
      {&nearTexture, {0.3f, 0.1f}, {1.2f, 0.9f}, glm::vec4(0.9f, 0.8f, 1.0f, 1.0f)},
      {&farTexture, {0.05f, 0.6f}, {2.5f, 1.9f}, glm::vec4(0.5f, 0.6f, 0.9f, 1.0f)}};
  full_->draw({layers[0], layers[1]});
  const Image expected = desktop::readFramebuffer(size_.x, size_.y);

  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  sparse_->begin();
  // The cells passed here are temporaries that are gone before draw() runs, so add() has to take
  // what it needs from them.
  ASSERT_TRUE(sparse_->add(layers[0], litCells(near)));
  ASSERT_TRUE(sparse_->add(layers[1], litCells(far)));
  EXPECT_EQ(sparse_->draw(), 2);
  const Image actual = desktop::readFramebuffer(size_.x, size_.y);
  int different = 0;
  for (int y = 0; y < size_.y; ++y) {
    for (int x = 0; x < size_.x; ++x) {
      const glm::ivec4 d =
          glm::abs(glm::ivec4(expected.pixel(x, y)) - glm::ivec4(actual.pixel(x, y)));
      if (std::max({d.x, d.y, d.z}) > 1) ++different;
    }
  }
  EXPECT_EQ(different, 0);
}

// Drawn after the opaque meshes, the sky shows only where the depth buffer is still clear.
TEST_F(SparseBackdropDrawing, StaysBehindWhatTheDepthBufferHolds) {
  const Image stars = starField(128, 128, 120, 3);
  const Texture texture(stars, {true, false});
  const BackdropLayer layer{&texture, glm::vec2(0.0f), glm::vec2(1.0f), glm::vec4(1.0f)};
  // Fills the depth buffer with one value, draws the stars over black and counts the pixels with
  // some red in them.
  const auto litPixels = [&](float depth) {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClearDepthf(depth);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The clear depth is GL state that outlasts this clear, so the usual far value is put back.
    glClearDepthf(1.0f);
    sparse_->begin();
    EXPECT_TRUE(sparse_->add(layer, litCells(stars)));
    sparse_->draw();
    const Image pixels = desktop::readFramebuffer(size_.x, size_.y);
    int lit = 0;
    for (int y = 0; y < size_.y; ++y) {
      for (int x = 0; x < size_.x; ++x) lit += pixels.pixel(x, y).x > 0;
    }
    return lit;
  };
  // Together the two checks pin the sky's depth: it must pass against a buffer cleared to 1.0 yet
  // fail against 0.99. The first also proves that the zero in the second is not just an empty
  // drawing.
  EXPECT_GT(litPixels(1.0f), 100) << "a clear depth buffer should show the stars";
  EXPECT_EQ(litPixels(0.99f), 0) << "anything nearer hides them";
}

TEST(LitCells, TheNebulaLeavesMostOfTheSkyEmptySoItNeedsNoFullScreenPass) {
  EXPECT_TRUE(litCells(surfaceImage("nebula"), sparseCellTexels("nebula")).sparse);
}

TEST_F(SparseBackdropDrawing, TurnsDownALayerRepeatedSoOftenThatItWouldNeedTooManyCells) {
  const Image stars = starField(128, 128, 120, 3);
  const Texture texture(stars, {true, false});
  const LitCells cells = litCells(stars);
  sparse_->begin();
  // 40 by 30 repeats would need the picture's cells about 1200 times over. The caller learns of it
  // from the false result, and the next add() shows that a refusal leaves the batch usable.
  EXPECT_FALSE(sparse_->add({&texture, {0.0f, 0.0f}, {40.0f, 30.0f}}, cells));
  EXPECT_TRUE(sparse_->add({&texture, {0.0f, 0.0f}, {1.0f, 1.0f}}, cells));
  EXPECT_FALSE(sparse_->add({&texture, {0.0f, 0.0f}, {1.0f, 1.0f}},
                            litCells(checker(128, 128, 2, glm::vec4(1.0f), glm::vec4(0.5f)))))
      << "a picture with little black in it is not sparse";
}

}  // namespace
}  // namespace vx::screen
