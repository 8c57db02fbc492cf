/*
 * Checks the profile shown in the menu: FetchName writes a greeting into the Text on its object,
 * and FetchImage puts a picture file from the working folder into the RawImage on its object. The
 * helpers build picture bytes, some with altered headers, and write them under a relative name
 * after WorkingFolder has made a fresh folder current. Decoding spans frames, so tests step the
 * world until loading() is false before judging the result. A refused picture is recognised by the
 * scene's own texture pointer still being in place, in several tests together with exactly one new
 * log line.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <stb/stb_image_write.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "interface/progress_keys.h"
#include "platform/object.h"
#include "platform/texture.h"
#include "platform/widgets.h"
#include "platform/world.h"
#include "presentation/fetch_image.h"
#include "presentation/fetch_name.h"
#include "support/game_fixture.h"
#include "support/inflating_png.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Callback for stb's writers, which may hand over the encoded file in several pieces; each is
// added to the Bytes passed as context.
void appendTo(void* context, void* data, int size) {
  auto* out = static_cast<Bytes*>(context);
  const auto* begin = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), begin, begin + size);
}

// All four channels, alpha included, get the same shade, so the decoded pixels can be compared
// with a plain fill. The last argument to stb is the row length in bytes.
Bytes png(int width, int height, std::uint8_t shade) {
  const std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height * 4), shade);
  Bytes bytes;
  stbi_write_png_to_func(appendTo, &bytes, width, height, 4, rgba.data(), width * 4);
  return bytes;
}

Bytes jpeg(int width, int height) {
  const std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width * height * 3), 90);
  Bytes bytes;
  // The final 90 is the JPEG quality, not the grey level used above. JPEG is lossy, so only the
  // size of such a picture is worth comparing.
  stbi_write_jpg_to_func(appendTo, &bytes, width, height, 3, rgb.data(), 90);
  return bytes;
}

// A real PNG whose header claims a canvas of `side` x `side`.
Bytes pngClaiming(std::uint32_t side) {
  Bytes bytes = png(2, 2, 10);
  // Width starts at byte 16, after the 8-byte signature and the header chunk's 4-byte length and
  // 4-byte type; height follows at 20. Both are big-endian: 100000 becomes 00 01 86 A0. The pixel
  // data stays that of a 2 x 2 picture.
  for (int i = 0; i < 4; ++i) {
    const auto shift = static_cast<unsigned>(24 - 8 * i);
    bytes[static_cast<std::size_t>(16 + i)] = static_cast<std::uint8_t>(side >> shift);
    bytes[static_cast<std::size_t>(20 + i)] = static_cast<std::uint8_t>(side >> shift);
  }
  return bytes;
}

// A JPEG start and a baseline frame header claiming `width` x `height`, then nothing.
Bytes jpegClaiming(std::uint16_t width, std::uint16_t height) {
  // A JPEG frame header stores height before width, high byte first: 60000 x 50000 gives C3 50,
  // then EA 60.
  return {0xFF,
          0xD8,
          0xFF,
          0xC0,
          0x00,
          0x11,
          0x08,
          static_cast<std::uint8_t>(height >> 8),
          static_cast<std::uint8_t>(height),
          static_cast<std::uint8_t>(width >> 8),
          static_cast<std::uint8_t>(width),
          0x03};
}

// Replaces any earlier content, and the stream closes on return, so a loader started afterwards
// finds the complete file.
void writeFile(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// Runs the test inside a fresh, empty working folder of its own.
class WorkingFolder {
 public:
  WorkingFolder()
      : previous_(fs::current_path()),
        folder_(fs::temp_directory_path() /
                ("vx-profile-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    // A folder left behind by an earlier process with the same id and test name would otherwise
    // bring its files along.
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "inner");
    fs::current_path(folder_);
  }
  ~WorkingFolder() {
    // Step out first, so that the process is not left standing in a deleted folder.
    fs::current_path(previous_);
    fs::remove_all(folder_);
  }
  const fs::path& path() const { return folder_; }

 private:
  fs::path previous_;
  fs::path folder_;
};

// Member order matters: the working folder is current before the world exists and is removed only
// after the world is gone, and badge is created from world, so world must be declared before it.
class FetchProfileTest : public ::testing::Test {
 protected:
  FetchProfileTest() {
    scenePicture->name = "ScenePicture";
    raw = &badge.add<vx::RawImage>();
    raw->texture = scenePicture;
  }
  // Adds the picture loader (its set-up runs on the next frame), lets it finish, and counts the
  // log lines it adds.
  std::size_t fetchPicture() {
    const std::size_t before = world.log().lines().size();
    auto& loader = badge.add<FetchImage>();
    world.frame(1.0f / 60.0f);
    settle(loader);
    return world.log().lines().size() - before;
  }
  // Runs frames until the picture being decoded is shown or refused.
  void settle(const FetchImage& loader) {
    // Each round waits at least a millisecond, so decoding gets two seconds or more before the
    // test gives up. If nothing is loading, no frame is run.
    for (int i = 0; i < 2000 && loader.loading(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      world.frame(1.0f / 60.0f);
    }
    EXPECT_FALSE(loader.loading()) << "the picture is still being decoded";
  }

  WorkingFolder folder;
  vx::World world;
  vx::Object& badge = world.create("FbImage");
  vx::RawImage* raw = nullptr;
  std::shared_ptr<vx::Texture> scenePicture = std::make_shared<vx::Texture>();
};

TEST(FetchName, GreetsTheStoredNameOrAGuest) {
  struct Case {
    const char* stored;  // nullptr: no "name" in the store
    const char* greeting;
  };
  // An empty stored name is still a name: it gives "Astronat, " with nothing after it, and only a
  // missing key gives Guest.
  const Case cases[] = {{nullptr, "Astronat, Guest"},
                        {"Ada", "Astronat, Ada"},
                        {"", "Astronat, "},
                        {"Guest of honour", "Astronat, Guest of honour"}};
  for (const Case& c : cases) {
    // A new world for each case keeps one case's stored name out of the next.
    vx::World world;
    if (c.stored) write(world.settings(), keys::name, c.stored);
    vx::Object& label = world.create("Greeting");
    auto& text = label.add<vx::Text>();
    text.text = "before";
    label.add<FetchName>();
    world.frame(1.0f / 60.0f);
    EXPECT_EQ(text.text, c.greeting) << (c.stored ? c.stored : "(none)");
  }
}

TEST_F(FetchProfileTest, APngBesideTheGameReplacesTheScenePictureAtItsOwnSize) {
  writeFile("FbPictures", png(3, 5, 200));
  fetchPicture();
  ASSERT_NE(raw->texture, scenePicture);
  ASSERT_NE(raw->texture, nullptr);
  EXPECT_EQ(raw->texture->width, 3);
  EXPECT_EQ(raw->texture->height, 5);
  // PNG is lossless, so all 3 * 5 * 4 = 60 bytes must come back as 200.
  EXPECT_EQ(raw->texture->rgba, Bytes(3 * 5 * 4, 200));
}

TEST_F(FetchProfileTest, ThePictureIsDecodedBesideTheFramesAndShownWhenReady) {
  writeFile("FbPictures", png(64, 64, 120));
  auto& loader = badge.add<FetchImage>();
  loader.LoadTextureToFile("FbPictures");
  // The call that asked for it has not waited for it.
  EXPECT_TRUE(loader.loading());
  // No frame has run since the request, so the old texture must still be showing even if decoding
  // has already finished.
  EXPECT_EQ(raw->texture, scenePicture);
  settle(loader);
  ASSERT_NE(raw->texture, scenePicture);
  EXPECT_EQ(raw->texture->width, 64);
}

TEST_F(FetchProfileTest, APictureWhoseDataInflatesFarPastItsSizeIsRefusedWithOneWarning) {
  // 64 << 20 is 67108864 bytes of inflated data, where the one-pixel header calls for five.
  writeFile("FbPictures", vx::testing::inflatingPng(std::size_t{64} << 20));
  EXPECT_EQ(fetchPicture(), 1u);
  EXPECT_EQ(raw->texture, scenePicture);
  EXPECT_NE(world.log().lines().back().text.find("larger than its size"), std::string::npos)
      << world.log().lines().back().text;
}

TEST_F(FetchProfileTest, AJpegBesideTheGameIsShownToo) {
  writeFile("FbPictures", jpeg(16, 8));
  fetchPicture();
  ASSERT_NE(raw->texture, scenePicture);
  EXPECT_EQ(raw->texture->width, 16);
  EXPECT_EQ(raw->texture->height, 8);
}

TEST_F(FetchProfileTest, WithoutAPictureFileTheScenePictureStaysAndOneLineIsLogged) {
  EXPECT_EQ(fetchPicture(), 1u);
  EXPECT_EQ(raw->texture, scenePicture);
  EXPECT_TRUE(world.log().contains("FbPictures"));
}

TEST_F(FetchProfileTest, AFileThatIsNoUsablePictureKeepsTheScenePictureWithOneLoggedLine) {
  struct Case {
    const char* what;
    Bytes bytes;
    const char* logged;
  };
  Bytes cutShort = png(8, 8, 50);
  // The cut file must still be recognised as a PNG: the expected message is the one for failed
  // decoding, not the one for an unknown type.
  cutShort.resize(cutShort.size() / 2);
  // The nine megabytes are zeros and so no picture either, yet the expected message is about size:
  // 9 << 20 = 9437184. A PNG of zero pixels, in turn, is reported as no picture rather than as a
  // bad size.
  const Case cases[] = {
      {"empty", {}, "not a PNG or JPEG"},
      {"text", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'}, "not a PNG or JPEG"},
      {"cut short", cutShort, "cannot be decoded"},
      {"a PNG claiming 100000 pixels a side", pngClaiming(100000), "too large: 100000 x 100000"},
      {"a PNG claiming no pixels", pngClaiming(0), "not a PNG or JPEG"},
      {"a JPEG claiming 60000 x 50000", jpegClaiming(60000, 50000), "too large: 60000 x 50000"},
      {"a JPEG without a frame header", {0xFF, 0xD8, 0xFF, 0xD9}, "not a PNG or JPEG"},
      {"nine megabytes", Bytes(9u << 20, 0), "too large: 9437184 bytes"},
  };
  auto& loader = badge.add<FetchImage>();
  for (const Case& c : cases) {
    writeFile("FbPictures", c.bytes);
    // Puts the scene's picture back, so that a case which wrongly replaced it does not make the
    // following ones fail too.
    raw->texture = scenePicture;
    const std::size_t before = world.log().lines().size();
    loader.LoadTextureToFile("FbPictures");
    settle(loader);
    EXPECT_EQ(raw->texture, scenePicture) << c.what;
    // Stops the test here if no line was added, since the next check reads the last line as this
    // case's message.
    ASSERT_EQ(world.log().lines().size() - before, 1u) << c.what;
    EXPECT_NE(world.log().lines().back().text.find(c.logged), std::string::npos)
        << c.what << ": " << world.log().lines().back().text;
  }
}

TEST_F(FetchProfileTest, APictureFileWhoseReadFailsIsNoPictureWithOneWarning) {
  // On Linux this link opens like a file, but reading from its start fails because nothing is
  // mapped at address zero. That reaches the read error rather than the missing-file path.
  fs::create_symlink("/proc/self/mem", "FbPictures");
  EXPECT_EQ(fetchPicture(), 1u);
  EXPECT_EQ(raw->texture, scenePicture);
  EXPECT_EQ(world.log().lines().back().level, vx::LogLevel::Warning);
}

TEST_F(FetchProfileTest, AFolderNamedLikeThePictureIsNoPicture) {
  fs::create_directory("FbPictures");
  EXPECT_EQ(fetchPicture(), 1u);
  EXPECT_EQ(raw->texture, scenePicture);
}

TEST_F(FetchProfileTest, OnlyABareFileNameInTheWorkingFolderIsRead) {
  writeFile(folder.path() / "FbPictures", png(2, 2, 1));
  // From the inner folder, "../FbPictures" and the absolute path both lead to a real, decodable
  // picture, so only the form of the name can be the reason for refusing them.
  fs::current_path(folder.path() / "inner");
  auto& loader = badge.add<FetchImage>();
  for (const std::string& name :
       {std::string("../FbPictures"), (folder.path() / "FbPictures").string(), std::string(".."),
        std::string("")}) {
    loader.LoadTextureToFile(name);
    settle(loader);
    EXPECT_EQ(raw->texture, scenePicture) << name;
  }
  // The same file loads once it is named plainly from its own folder, which shows that the file
  // was not what held the earlier requests back.
  fs::current_path(folder.path());
  loader.LoadTextureToFile("FbPictures");
  settle(loader);
  EXPECT_NE(raw->texture, scenePicture);
}

// The menu's scene, set up in a working folder that holds no picture.
struct InAnEmptyFolder {
  WorkingFolder folder;
};
// The order of the bases matters: the empty folder becomes current before GameFixture loads the
// scene, so the menu cannot pick up a picture from wherever the tests were started.
class MenuProfileTest : protected InAnEmptyFolder, public testing::GameFixture {};

TEST_F(MenuProfileTest, WithoutAStoredNameOrPictureTheMenuGreetsAGuestBesideItsBadge) {
  step(2);
  vx::Object* badge = world.find("FbImage");
  ASSERT_NE(badge, nullptr);
  ASSERT_NE(badge->get<vx::RawImage>()->texture, nullptr);
  EXPECT_EQ(badge->get<vx::RawImage>()->texture->name, "ProfilePlaceholder");
  EXPECT_EQ(badge->findChild("Greeting")->get<vx::Text>()->text, "Astronat, Guest");
  EXPECT_TRUE(world.find("MainMenu"));
}

}  // namespace
}  // namespace game
