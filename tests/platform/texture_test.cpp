#include <gtest/gtest.h>

#include <stb/stb_image_write.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/log.h"
#include "platform/texture.h"

namespace vx {
namespace {

std::vector<std::uint8_t> encodePng(int width, int height, const std::vector<std::uint8_t>& rgba) {
  std::vector<std::uint8_t> bytes;
  stbi_write_png_to_func(
      [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<std::uint8_t>*>(context);
        const auto* begin = static_cast<const std::uint8_t*>(data);
        out->insert(out->end(), begin, begin + size);
      },
      &bytes, width, height, 4, rgba.data(), width * 4);
  return bytes;
}

TEST(Pictures, APngDecodesToItsPixelsTopRowFirst) {
  const std::vector<std::uint8_t> pixels = {255, 0, 0,   255, 0,   255, 0,   255,
                                            0,   0, 255, 255, 255, 255, 255, 128};
  Log log;
  const auto texture = decodeImage(encodePng(2, 2, pixels), "FbPictures", log);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->name, "FbPictures");
  EXPECT_EQ(texture->width, 2);
  EXPECT_EQ(texture->height, 2);
  EXPECT_EQ(texture->rgba, pixels);
}

TEST(Pictures, BytesThatAreNoPictureAreAnOrdinaryLoggedFailure) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<std::uint8_t> truncated = encodePng(4, 4, std::vector<std::uint8_t>(64, 200));
  truncated.resize(truncated.size() / 2);
  const Case cases[] = {
      {"empty", {}}, {"text", {'h', 'e', 'l', 'l', 'o'}}, {"cut short", truncated}};
  for (const Case& c : cases) {
    Log log;
    EXPECT_EQ(decodeImage(c.bytes, "FbPictures", log), nullptr) << c.what;
    EXPECT_TRUE(log.contains("FbPictures")) << c.what;
  }
}

TEST(Pictures, AMissingFileIsAnOrdinaryLoggedFailureAndAPresentOneReadsWhole) {
  Log log;
  const auto folder = std::filesystem::temp_directory_path() / "vx-texture-test";
  std::filesystem::create_directories(folder);
  EXPECT_FALSE(readFileBytes(folder / "nowhere.png", log).has_value());
  EXPECT_TRUE(log.contains("nowhere.png"));
  const std::vector<std::uint8_t> bytes = {1, 2, 3, 0, 255};
  {
    std::ofstream out(folder / "bytes.bin", std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  EXPECT_EQ(readFileBytes(folder / "bytes.bin", log), bytes);
  // A folder of that name is refused, not read.
  std::filesystem::create_directories(folder / "picture.png");
  EXPECT_FALSE(readFileBytes(folder / "picture.png", log).has_value());
  EXPECT_TRUE(log.contains("not a file"));
  std::filesystem::remove_all(folder);
}

TEST(Pictures, AHeaderClaimingAVastCanvasIsRefusedBeforeAnyPixelIsDecoded) {
  // A PNG signature and header chunk that claim 100000 x 2 pixels, and nothing after them.
  const std::vector<std::uint8_t> claim = {0x89, 'P',  'N',  'G',  0x0D, 0x0A, 0x1A, 0x0A, 0x00,
                                           0x00, 0x00, 0x0D, 'I',  'H',  'D',  'R',  0x00, 0x01,
                                           0x86, 0xA0, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00,
                                           0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
  Log log;
  EXPECT_EQ(decodeImage(claim, "claim", log), nullptr);
  EXPECT_TRUE(log.contains("too large: 100000x2"));
}

}  // namespace
}  // namespace vx
