// The real game in a window under a virtual display: rendered frames saved as PNGs that show the
// menu and, in a run, the sky and the ship where they belong; a clean start and exit with no
// sound device.
// Needs a display (run under xvfb-run).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/log.h"
#include "platform/texture.h"

namespace {

class DesktopGame : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display; run under xvfb-run";
    // The process id too: other checkouts on the machine may run the same test at the same time.
    folder_ = std::filesystem::path(::testing::TempDir()) /
              ("vx-desktop-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }
  // Runs the game with `arguments` and `environment` in front; returns its exit code.
  int run(const std::string& environment, const std::string& arguments) {
    // Under the leak checker the child's exit would report what Mesa keeps in modules it has
    // already unloaded, which no suppression can name; the in-process renderer tests cover ours.
    const std::string command = "ASAN_OPTIONS=\"${ASAN_OPTIONS}:detect_leaks=0\" " + environment +
                                " " VX_BINARY " --data-dir " + folder_.string() + " " + arguments +
                                " >" + (folder_ / "out.txt").string() + " 2>" +
                                (folder_ / "err.txt").string();
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string read(const char* name) const {
    std::ifstream file(folder_ / name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }
  std::filesystem::path folder_;
};

float luminance(const vx::Texture& image, int x, int y) {
  const auto i = static_cast<std::size_t>((y * image.width + x) * 4);
  return 0.2126f * image.rgba[i] + 0.7152f * image.rgba[i + 1] + 0.0722f * image.rgba[i + 2];
}

// A fraction of the picture's size, in pixels.
int pixels(float fraction, int size) {
  return static_cast<int>(fraction * static_cast<float>(size));
}

// The brightest pixel of a region given in fractions of the picture.
float brightest(const vx::Texture& image, float x0, float y0, float x1, float y1) {
  float best = 0;
  for (int y = pixels(y0, image.height); y < pixels(y1, image.height); ++y) {
    for (int x = pixels(x0, image.width); x < pixels(x1, image.width); ++x)
      best = std::max(best, luminance(image, x, y));
  }
  return best;
}

float mean(const vx::Texture& image, float x0, float y0, float x1, float y1) {
  double sum = 0;
  int count = 0;
  for (int y = pixels(y0, image.height); y < pixels(y1, image.height); ++y) {
    for (int x = pixels(x0, image.width); x < pixels(x1, image.width); ++x) {
      sum += luminance(image, x, y);
      ++count;
    }
  }
  return static_cast<float>(sum / std::max(count, 1));
}

struct Colour {
  float r = 0, g = 0, b = 0;
};

Colour meanColour(const vx::Texture& image, float x0, float y0, float x1, float y1) {
  Colour sum;
  int count = 0;
  for (int y = pixels(y0, image.height); y < pixels(y1, image.height); ++y) {
    for (int x = pixels(x0, image.width); x < pixels(x1, image.width); ++x) {
      const auto i = static_cast<std::size_t>((y * image.width + x) * 4);
      sum.r += image.rgba[i];
      sum.g += image.rgba[i + 1];
      sum.b += image.rgba[i + 2];
      ++count;
    }
  }
  const auto n = static_cast<float>(std::max(count, 1));
  return {sum.r / n, sum.g / n, sum.b / n};
}

TEST_F(DesktopGame, OpensOnTheMainMenuWithItsPlayButtonUnderTheTitle) {
  const std::filesystem::path shot = folder_ / "menu.png";
  ASSERT_EQ(run("ALSOFT_DRIVERS=null",
                "--window 360x640 --seed 5 --mute --frames 30 --screenshot " + shot.string()),
            0)
      << read("err.txt");
  vx::Log log;
  const auto bytes = vx::readFileBytes(shot, log);
  ASSERT_TRUE(bytes.has_value());
  const auto image = vx::decodeImage(*bytes, "menu", log);
  ASSERT_NE(image, nullptr);

  // The big orange PLAY button across the middle, a third of the way down.
  const Colour play = meanColour(*image, 0.3f, 0.35f, 0.7f, 0.4f);
  EXPECT_GT(play.r, 170.0f);
  EXPECT_GT(play.r, play.g + 50.0f);
  EXPECT_LT(play.b, 90.0f);
  // Above it the title, light blue letters on the dark sky.
  EXPECT_GT(brightest(*image, 0.1f, 0.16f, 0.9f, 0.24f), 150.0f);
  const Colour title = meanColour(*image, 0.1f, 0.16f, 0.9f, 0.24f);
  EXPECT_GT(title.b, title.r);
}

// The ship sits below the middle, in the centre third, lit and glowing; far from it the sky is
// dark on average but not empty: stars and nebula.
void expectTheShipLowInTheMiddleOfADarkSky(const std::filesystem::path& shot) {
  vx::Log log;
  const auto bytes = vx::readFileBytes(shot, log);
  ASSERT_TRUE(bytes.has_value());
  const auto image = vx::decodeImage(*bytes, "shot", log);
  ASSERT_NE(image, nullptr);
  ASSERT_EQ(image->width, 640);
  ASSERT_EQ(image->height, 360);
  EXPECT_GT(brightest(*image, 0.4f, 0.6f, 0.6f, 0.8f), 200.0f);
  const float sky = mean(*image, 0.0f, 0.25f, 0.25f, 0.55f);
  EXPECT_LT(sky, 60.0f);
  EXPECT_GT(brightest(*image, 0.0f, 0.25f, 0.25f, 0.55f), sky + 40.0f);
}

TEST_F(DesktopGame, ScreenshotShowsADarkSkyAndTheBrightShipLowInTheMiddle) {
  const std::filesystem::path shot = folder_ / "shot.png";
  ASSERT_EQ(
      run("ALSOFT_DRIVERS=null",
          "--window 640x360 --seed 5 --mute --play --frames 20 --screenshot " + shot.string()),
      0)
      << read("err.txt");
  expectTheShipLowInTheMiddleOfADarkSky(shot);
  EXPECT_NE(read("out.txt").find("saved"), std::string::npos);
}

TEST_F(DesktopGame, ASceneDrawnAtHalfResolutionStillFillsTheWindow) {
  const std::filesystem::path shot = folder_ / "half.png";
  ASSERT_EQ(run("ALSOFT_DRIVERS=null",
                "--window 640x360 --seed 5 --mute --play --frames 20 "
                "--render-scale 0.5 --screenshot " +
                    shot.string()),
            0)
      << read("err.txt");
  expectTheShipLowInTheMiddleOfADarkSky(shot);
}

TEST_F(DesktopGame, StartsAndExitsCleanlyWithNoSoundDeviceSayingSoOnce) {
  ASSERT_EQ(run("ALSOFT_DRIVERS=no-such-driver", "--window 320x180 --seed 2 --frames 10"), 0)
      << read("err.txt");
  const std::string errors = read("err.txt");
  const std::size_t first = errors.find("no sound device");
  ASSERT_NE(first, std::string::npos) << errors;
  EXPECT_EQ(errors.find("no sound device", first + 1), std::string::npos);
}

TEST_F(DesktopGame, PlaysOnANullSoundDeviceAndExitsCleanly) {
  EXPECT_EQ(run("ALSOFT_DRIVERS=null", "--window 320x180 --seed 2 --frames 10 --autopilot"), 0)
      << read("err.txt");
}

TEST_F(DesktopGame, ASecondCopyOnTheSameFolderSaysSoInTheWindowAndEndsWithAnError) {
  // This test process plays the copy that owns the folder.
  const int held = ::open((folder_ / "settings.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
  const std::filesystem::path shot = folder_ / "in-use.png";
  EXPECT_EQ(run("ALSOFT_DRIVERS=null",
                "--window 640x360 --mute --frames 3 --screenshot " + shot.string()),
            1);
  ::close(held);
  EXPECT_NE(read("err.txt").find("in use by another copy"), std::string::npos) << read("err.txt");
  EXPECT_FALSE(std::filesystem::exists(folder_ / "settings.db"));
  vx::Log log;
  const auto bytes = vx::readFileBytes(shot, log);
  ASSERT_TRUE(bytes.has_value());
  const auto image = vx::decodeImage(*bytes, "in-use", log);
  ASSERT_NE(image, nullptr);
  // The message in bright letters along the bottom, on an otherwise empty dark window.
  EXPECT_GT(brightest(*image, 0.0f, 0.9f, 0.5f, 1.0f), 150.0f);
  EXPECT_LT(brightest(*image, 0.0f, 0.0f, 1.0f, 0.85f), 40.0f);
}

TEST_F(DesktopGame, RefusesAWrongOptionWithAHint) {
  EXPECT_EQ(run("", "--window 12"), 2);
  EXPECT_NE(read("err.txt").find("--help"), std::string::npos);
}

TEST_F(DesktopGame, RefusesAWindowTooLargeAndADataFolderThatIsNoFolderInOneLine) {
  EXPECT_EQ(run("", "--window 99999x99999 --frames 1"), 2);
  EXPECT_NE(read("err.txt").find("--window wants WIDTHxHEIGHT, each from 1 to 16384"),
            std::string::npos)
      << read("err.txt");
  EXPECT_EQ(run("", "--data-dir /dev/null --window 320x180 --frames 1"), 2);
  EXPECT_EQ(read("err.txt"), "vantraxis: --data-dir: /dev/null is not a folder\n");
}

}  // namespace
