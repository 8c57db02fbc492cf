// The texture's smaller levels, made on the CPU (the GL toolkit test sets them against the
// driver's own glGenerateMipmap).
#include "frontend/screen/gl/mip_levels.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace vx::screen {
namespace {

TEST(MipLevels, EvenSidesBlendEachTwoByTwoBlockRowsFirst) {
  Image image(4, 2);
  // Each row's pair rounded (15, 36), then the two rows (25.5 up to 26), as the driver rounds:
  // not the block's mean, 25.25.
  const std::uint8_t block[4] = {10, 20, 30, 41};
  for (int i = 0; i < 4; ++i) {
    const int x = i % 2, y = i / 2;
    for (int channel = 0; channel < 4; ++channel)
      image.rgba[static_cast<std::size_t>((y * 4 + x) * 4 + channel)] = block[i];
    image.rgba[static_cast<std::size_t>((y * 4 + x + 2) * 4)] = 255;  // the right block: red
  }
  const Image next = nextMipLevel(image);
  ASSERT_EQ(next.width, 2);
  ASSERT_EQ(next.height, 1);
  EXPECT_EQ(next.pixel(0, 0), glm::u8vec4(26, 26, 26, 26));
  EXPECT_EQ(next.pixel(1, 0), glm::u8vec4(255, 0, 0, 0));
}

TEST(MipLevels, SidesHalveDownToOneTexel) {
  struct Case {
    int width, height, nextWidth, nextHeight;
  };
  for (const Case& c : {Case{1024, 16, 512, 8}, Case{37, 5, 18, 2}, Case{1, 9, 1, 4},
                        Case{3, 1, 1, 1}, Case{1, 1, 1, 1}}) {
    const Image next = nextMipLevel(Image(c.width, c.height));
    EXPECT_EQ(next.width, c.nextWidth) << c.width << "x" << c.height;
    EXPECT_EQ(next.height, c.nextHeight) << c.width << "x" << c.height;
    EXPECT_EQ(next.rgba.size(), static_cast<std::size_t>(c.nextWidth * c.nextHeight * 4));
  }
}

}  // namespace
}  // namespace vx::screen
