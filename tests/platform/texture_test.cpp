/*
 * Feeds decodeImage pictures that are encoded on the spot, cut short, patched or written out by
 * hand, and checks both the pixels and the refusals. A refusal is a null texture plus a log line
 * that gives the reason, so the tests look at the text as well, to show that the right check
 * stopped the picture. The tests of readFileBytes follow the same pattern, with an empty optional
 * in place of the null.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <stb/stb_image_write.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"
#include "platform/texture.h"
#include "support/inflating_png.h"

namespace vx {
namespace {

// Takes four bytes a pixel, rows from the top with no padding, so rgba must hold width * height *
// 4 bytes. The encoder hands its output to the callback, which appends, so the result is right
// however many pieces arrive.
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
  // Red and green on the top row, blue and half-transparent white below. Four different pixels
  // would reveal a flipped image or swapped channels, and the alpha of 128 shows that transparency
  // is kept without changing the colour.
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

void appendTo(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  const auto* begin = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), begin, begin + size);
}

std::vector<std::uint8_t> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Pictures, AJpegDecodesToOpaquePixelsCloseToItsColours) {
  const std::vector<std::uint8_t> rgb(8 * 8 * 3, 0);
  std::vector<std::uint8_t> colours = rgb;
  // Every third byte from 0 is the red channel; green and blue stay at 0.
  for (std::size_t i = 0; i < colours.size(); i += 3) colours[i] = 200;  // a red square
  std::vector<std::uint8_t> bytes;
  stbi_write_jpg_to_func(appendTo, &bytes, 8, 8, 3, colours.data(), 95);
  Log log;
  const auto texture = decodeImage(bytes, "FbPictures", log);
  ASSERT_NE(texture, nullptr);
  ASSERT_EQ(texture->width, 8);
  ASSERT_EQ(texture->height, 8);
  ASSERT_EQ(texture->rgba.size(), 8u * 8u * 4u);
  // JPEG loses detail, so the colours are only close to those encoded. It has no alpha either, so
  // the decoder must fill in 255.
  EXPECT_NEAR(texture->rgba[0], 200, 8);
  EXPECT_NEAR(texture->rgba[1], 0, 8);
  EXPECT_EQ(texture->rgba[3], 255);
}

TEST(Pictures, EveryFormatButPngAndJpegIsRefusedUndecoded) {
  const std::vector<std::uint8_t> rgba(4 * 4 * 4, 120);
  std::vector<std::uint8_t> bmp;
  stbi_write_bmp_to_func(appendTo, &bmp, 4, 4, 4, rgba.data());
  std::vector<std::uint8_t> tga;
  stbi_write_tga_to_func(appendTo, &tga, 4, 4, 4, rgba.data());
  std::vector<std::uint8_t> pnm = bytesOf("P6\n2 2\n255\n");
  // 2 x 2 pixels of 3 bytes make 12, so the picture is complete and can only be refused for its
  // format.
  pnm.resize(pnm.size() + 12, 50);
  // Sixteen bits a sample: the depth whose reading overran its buffer in older decoders.
  std::vector<std::uint8_t> deepPnm = bytesOf("P6\n1 1\n65535\n");
  // One pixel of three samples, two bytes each, makes 6 bytes, again a complete picture.
  deepPnm.resize(deepPnm.size() + 6, 50);
  std::vector<std::uint8_t> gif = bytesOf("GIF89a");
  gif.insert(gif.end(),
             {1, 0, 1, 0, 0, 0, 0, ',', 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 'D', 1, 0, ';'});
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
  } cases[] = {{"BMP", bmp}, {"TGA", tga}, {"PNM", pnm}, {"16-bit PNM", deepPnm}, {"GIF", gif}};
  for (const auto& c : cases) {
    // A log for each case, so that the message of an earlier refusal cannot satisfy the check.
    Log log;
    EXPECT_EQ(decodeImage(c.bytes, "FbPictures", log), nullptr) << c.what;
    EXPECT_TRUE(log.contains("not a PNG or JPEG picture")) << c.what;
  }
}

TEST(Pictures, ADamagedJpegIsRefusedRatherThanShownHalfGrey) {
  const std::vector<std::uint8_t> rgb(16 * 16 * 3, 90);
  std::vector<std::uint8_t> bytes;
  stbi_write_jpg_to_func(appendTo, &bytes, 16, 16, 3, rgb.data(), 90);
  // Cuts only the end: the header still gives a valid size, and the pixel data stops early. A
  // decoder that tolerates this would return a picture with its last part unfilled.
  bytes.resize(bytes.size() - 40);
  Log log;
  EXPECT_EQ(decodeImage(bytes, "FbPictures", log), nullptr);
  EXPECT_TRUE(log.contains("FbPictures cannot be decoded"));
}

TEST(Pictures, AJpegClaimingAVastCanvasIsRefusedFromItsHeader) {
  const std::vector<std::uint8_t> rgb(2 * 2 * 3, 90);
  std::vector<std::uint8_t> bytes;
  stbi_write_jpg_to_func(appendTo, &bytes, 2, 2, 3, rgb.data(), 90);
  // The baseline frame header: marker, length, precision, then height and width.
  for (std::size_t at = 2; at + 8 < bytes.size(); ++at) {
    if (bytes[at] == 0xFF && bytes[at + 1] == 0xC0) {
      // The size is stored high byte first: 0x2710 is 10000. The width after it stays 2, hence the
      // 2x10000 expected in the message.
      bytes[at + 5] = 0x27;  // height 10000
      bytes[at + 6] = 0x10;
      break;
    }
  }
  Log log;
  EXPECT_EQ(decodeImage(bytes, "claim", log), nullptr);
  EXPECT_TRUE(log.contains("too large: 2x10000"));
}

TEST(Pictures, BytesThatAreNoPictureAreAnOrdinaryLoggedFailure) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<std::uint8_t> truncated = encodePng(4, 4, std::vector<std::uint8_t>(64, 200));
  // Half the file keeps the PNG signature, so this case gets further into the decoder than the
  // plain text does.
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
  // The process id keeps test runs that happen at the same time out of each other's folder.
  const auto folder =
      std::filesystem::temp_directory_path() / ("vx-texture-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  EXPECT_FALSE(readFileBytes(folder / "nowhere.png", log).has_value());
  EXPECT_TRUE(log.contains("nowhere.png"));
  // Includes a zero and a 255, which reading as text could take for the end of the data.
  const std::vector<std::uint8_t> bytes = {1, 2, 3, 0, 255};
  {
    // The inner block closes the stream, so that the bytes are in the file before it is read back.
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

TEST(Pictures, AFileWhoseReadFailsIsALoggedFailureNotAnException) {
  Log log;
  // Opens as a plain file; every read of it fails with an I/O error, as on a failing disk.
  EXPECT_FALSE(readFileBytes("/proc/self/mem", log).has_value());
  // Exactly one line: the failure is reported once, and an exception from the read would have
  // ended the test before this point.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines().front().text.find("cannot read /proc/self/mem"), std::string::npos)
      << log.lines().front().text;
}

TEST(Pictures, APngWhoseDataInflatesPastItsSizeIsRefusedWithoutInflatingItAll) {
  // Five bytes of pixels by its header, 256 MB by its data.
  const std::vector<std::uint8_t> png = testing::inflatingPng(std::size_t{256} << 20);
  Log log;
  EXPECT_EQ(decodeImage(png, "FbPictures", log), nullptr);
  EXPECT_TRUE(log.contains("larger than its size")) << log.lines().back().text;
  // Its first five bytes alone are a picture.
  const std::vector<std::uint8_t> exact = testing::inflatingPng(5);
  const std::shared_ptr<Texture> texture = decodeImage(exact, "FbPictures", log);
  ASSERT_NE(texture, nullptr) << log.lines().back().text;
  EXPECT_EQ(texture->width, 1);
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
