// The texture's smaller levels, made on the CPU, against the driver's own glGenerateMipmap.
#include "frontend/desktop/gl/mip_levels.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "frontend/desktop/window.h"

namespace vx::desktop {
namespace {

// Busy enough that a wrong tap or weight shows: every channel varies on its own.
Image pattern(int width, int height) {
  Image image(width, height);
  std::uint32_t state = 12345u + static_cast<std::uint32_t>(width * 31 + height);
  for (std::uint8_t& channel : image.rgba) {
    state = state * 1664525u + 1013904223u;
    channel = static_cast<std::uint8_t>(state >> 24);
  }
  return image;
}

TEST(MipLevels, EvenSidesAverageEachTwoByTwoBlock) {
  Image image(4, 2);
  const std::uint8_t block[4] = {10, 20, 30, 41};  // mean 25.25: rounds to 25
  for (int i = 0; i < 4; ++i) {
    const int x = i % 2, y = i / 2;
    for (int channel = 0; channel < 4; ++channel)
      image.rgba[static_cast<std::size_t>((y * 4 + x) * 4 + channel)] = block[i];
    image.rgba[static_cast<std::size_t>((y * 4 + x + 2) * 4)] = 255;  // the right block: red
  }
  const Image next = nextMipLevel(image);
  ASSERT_EQ(next.width, 2);
  ASSERT_EQ(next.height, 1);
  EXPECT_EQ(next.pixel(0, 0), glm::u8vec4(25, 25, 25, 25));
  EXPECT_EQ(next.pixel(1, 0), glm::u8vec4(255, 0, 0, 0));
}

TEST(MipLevels, SidesHalveDownToOneTexel) {
  struct Case {
    int width, height, nextWidth, nextHeight;
  };
  for (const Case& c : {Case{1024, 16, 512, 8}, Case{37, 5, 18, 2}, Case{1, 9, 1, 4},
                        Case{3, 1, 1, 1}, Case{1, 1, 1, 1}}) {
    const Image next = nextMipLevel(pattern(c.width, c.height));
    EXPECT_EQ(next.width, c.nextWidth) << c.width << "x" << c.height;
    EXPECT_EQ(next.height, c.nextHeight) << c.width << "x" << c.height;
    EXPECT_EQ(next.rgba.size(), static_cast<std::size_t>(c.nextWidth * c.nextHeight * 4));
  }
}

class DriverMipLevels : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display; run under xvfb-run for the GL tests";
    std::string error;
    window_ = Window::open({64, 64, false, "mip levels test", true, false}, &error);
    ASSERT_NE(window_, nullptr) << error;
  }

  // Level `level` of a texture read back through a framebuffer.
  static Image readLevel(GLuint texture, int level, int width, int height) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
    Image image(width, height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    return image;
  }

  std::unique_ptr<Window> window_;
};

// Square and oblong, powers of two and odd sides (where a level's texels straddle the ones
// above), down to a single texel: within one step of the driver's rounding everywhere.
TEST_F(DriverMipLevels, MatchTheDriversOwnLevels) {
  for (const auto& [width, height] :
       std::vector<std::pair<int, int>>{{16, 16}, {64, 8}, {37, 23}, {12, 16}, {1, 7}, {5, 1}}) {
    const Image image = pattern(width, height);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    // Each level from the driver's level above, so rounding does not add up down the chain.
    Image above = image;
    for (int level = 1; above.width > 1 || above.height > 1; ++level) {
      const Image ours = nextMipLevel(above);
      const Image theirs = readLevel(texture, level, ours.width, ours.height);
      ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
      int worst = 0, sum = 0;
      for (std::size_t i = 0; i < ours.rgba.size(); ++i) {
        worst = std::max(worst, std::abs(ours.rgba[i] - theirs.rgba[i]));
        sum += ours.rgba[i] - theirs.rgba[i];
      }
      EXPECT_LE(worst, 1) << width << "x" << height << ", level " << level << " sum " << sum;
      above = theirs;
    }
    glDeleteTextures(1, &texture);
  }
}

}  // namespace
}  // namespace vx::desktop
