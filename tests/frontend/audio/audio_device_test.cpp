// The sound output, heard through an OpenAL loopback device that mixes into memory: what is played
// reaches the mix, the switches and volumes silence what they should, and a machine without a
// sound device runs silent.
#include "frontend/audio/audio_device.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <utility>

namespace vx {
namespace {

constexpr int kRate = 44100;

// A frame is one sample for each of the two channels, so 0.1 s is 4410 frames but 8820 floats in a
// mix.
int frames(float seconds) { return static_cast<int>(seconds * static_cast<float>(kRate)); }

// Root mean square over both channels together. The sum is a double, so long mixes do not lose
// small samples, and an empty mix counts as silence instead of dividing by zero.
float rms(const std::vector<float>& mix) {
  if (mix.empty()) return 0.0f;
  double sum = 0.0;
  for (float s : mix) sum += static_cast<double>(s) * s;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(mix.size())));
}

// Compares sample by sample, so both mixes must start at the same moment of their plays. A size
// mismatch fails the test, but the loop still stays within the shorter mix.
float largestDifference(const std::vector<float>& a, const std::vector<float>& b) {
  EXPECT_EQ(a.size(), b.size());
  float largest = 0.0f;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    largest = std::fmax(largest, std::fabs(a[i] - b[i]));
  }
  return largest;
}

// Gives each test its own loopback device. Sound time moves only when render is called, so calls
// between two renders all happen at the same moment, and timings are exact.
class AudioDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    device = AudioDevice::openLoopback(kRate,
                                       [this](std::string_view line) { lines.emplace_back(line); });
    // A fatal failure here keeps the test body from running on a silent device.
    ASSERT_FALSE(device->silent());
  }

  // What the device plays over the next `seconds`, after letting a change of gain settle.
  float loudnessAfterSettling(float seconds) {
    device->render(frames(0.03f));
    return rms(device->render(frames(seconds)));
  }

  // The mix of the first `seconds` after starting these one-shots together on a fresh device.
  static std::vector<float> mixOf(const std::vector<std::pair<std::string, float>>& plays,
                                  float seconds) {
    // A new device has nothing left over from earlier plays, so two results can be compared or
    // added sample by sample.
    auto fresh = AudioDevice::openLoopback(kRate, nullptr);
    for (const auto& [clip, volume] : plays) fresh->play(clip, volume);
    return fresh->render(frames(seconds));
  }

  // Declared before the device and so destroyed after it, because the device's log callback writes
  // here.
  std::vector<std::string> lines;
  std::unique_ptr<AudioDevice> device;
};

TEST_F(AudioDeviceTest, IsQuietUntilSomethingPlaysAndThenThePlayedClipIsHeard) {
  EXPECT_EQ(rms(device->render(frames(0.1f))), 0.0f);
  device->play("explosion", 1.0f);
  const std::vector<float> mix = device->render(frames(0.2f));
  EXPECT_EQ(mix.size(), static_cast<std::size_t>(frames(0.2f)) * 2);
  EXPECT_GT(rms(mix), 0.05f);
}

// The click has to be over within 0.15 s of its start, after which the mix must be exactly zero.
TEST_F(AudioDeviceTest, AOneShotPlaysToItsEndAndStops) {
  device->play("click", 1.0f);
  EXPECT_GT(rms(device->render(frames(0.05f))), 0.01f);
  device->render(frames(0.1f));
  EXPECT_EQ(rms(device->render(frames(0.1f))), 0.0f);
}

TEST_F(AudioDeviceTest, OverlappingOneShotsAllSoundTogether) {
  const auto star = mixOf({{"star", 0.4f}}, 0.4f);
  const auto buzz = mixOf({{"no_missile", 0.4f}}, 0.4f);
  const auto both = mixOf({{"star", 0.4f}, {"no_missile", 0.4f}}, 0.4f);
  std::vector<float> sum(star.size());
  // Mixing is plain addition as long as nothing is clipped or limited, so the volumes have to stay
  // low for this sum to match.
  for (std::size_t i = 0; i < sum.size(); ++i) sum[i] = star[i] + buzz[i];
  // Without these two checks, silent clips would pass the comparison too.
  EXPECT_GT(rms(star), 0.01f);
  EXPECT_GT(rms(buzz), 0.01f);
  EXPECT_LT(largestDifference(both, sum), 1e-3f);
}

TEST_F(AudioDeviceTest, OneSourceRepeatingAClipIsHeardOnlyAFewTimesAtOnce) {
  // Ten starts of the empty-stock buzz in one moment from the ship sound like four of them; a
  // second source's start of the same clip is heard on top.
  auto held = AudioDevice::openLoopback(kRate, nullptr);
  // All starts carry the time 0.0, so four of the ship's ten get through; with the droid's one,
  // five are heard.
  for (int i = 0; i < 10; ++i) held->play("no_missile", 0.1f, "Ship", 0.0);
  held->play("no_missile", 0.1f, "Droid", 0.0);
  const auto mix = held->render(frames(0.2f));
  const auto five =
      mixOf(std::vector<std::pair<std::string, float>>(5, {"no_missile", 0.1f}), 0.2f);
  const auto six = mixOf(std::vector<std::pair<std::string, float>>(6, {"no_missile", 0.1f}), 0.2f);
  EXPECT_LT(largestDifference(mix, five), 1e-3f);
  // Shows that one voice more would be noticed. It also relies on plays without a source name not
  // being held to four, or five and six would mix alike.
  EXPECT_GT(largestDifference(mix, six), 1e-2f);
}

TEST_F(AudioDeviceTest, VolumeScalesTheClip) {
  const auto full = mixOf({{"magnet", 0.8f}}, 0.3f);
  const auto half = mixOf({{"magnet", 0.4f}}, 0.3f);
  EXPECT_NEAR(rms(half) / rms(full), 0.5f, 0.01f);
}

// The explosion and fifteen chords take sixteen sources, so the last clip needs one that is busy.
// The reference run leaves the explosion out, so its sixteen plays all fit. If the explosion is
// what gave way, the two mixes are equal; had a chord gone instead, the explosion would still
// sound in one of them.
TEST_F(AudioDeviceTest, WhenEverySourceIsBusyTheOldestOneShotGivesWay) {
  // An explosion first, then enough quiet chords to fill the other sources, then one more clip.
  const auto crowd = [](AudioDevice& d, bool withExplosion) {
    if (withExplosion) d.play("explosion", 1.0f);
    // Rendered in both runs, with or without the explosion, to keep their later plays at the same
    // moments.
    d.render(frames(0.1f));
    for (int i = 0; i < 15; ++i) d.play("mass_destruction", 0.01f);
    d.render(frames(0.1f));
    d.play("end_game", 0.8f);
    return d.render(frames(0.3f));
  };
  const auto crowded = crowd(*device, true);
  auto reference = AudioDevice::openLoopback(kRate, nullptr);
  const auto withoutExplosion = crowd(*reference, false);
  // The last clip sounds, and what it displaced is the explosion, started first.
  EXPECT_GT(rms(crowded), 0.05f);
  EXPECT_LT(largestDifference(crowded, withoutExplosion), 1e-3f);
}

TEST_F(AudioDeviceTest, MasterVolumeScalesAndZeroSilencesEverything) {
  device->setMusic("music_game");
  const float full = loudnessAfterSettling(0.5f);
  // Silence later on proves something only if the music could be heard before.
  ASSERT_GT(full, 0.01f);
  device->setMasterVolume(0.5f);
  // Played before the volume drops to zero, so a one-shot already started must fall silent as well
  // as the music.
  device->play("explosion", 1.0f);
  device->setMasterVolume(0.0f);
  EXPECT_LT(loudnessAfterSettling(0.2f), 1e-6f);
}

// Muted sound keeps moving on. The muted part takes 0.03 + 0.3 s and the settling after it 0.03 s,
// so the reference skips 0.36 s to measure the same second of both clips.
TEST_F(AudioDeviceTest, ListenerOffMutesEverythingAndOnRestoresTheVolume) {
  device->setMasterVolume(0.5f);
  device->setListenerOn(false);
  device->setMusic("music_menu");
  device->play("high_score", 1.0f);
  EXPECT_LT(loudnessAfterSettling(0.3f), 1e-6f);
  device->setListenerOn(true);
  const float restored = loudnessAfterSettling(1.0f);

  auto reference = AudioDevice::openLoopback(kRate, nullptr);
  reference->setMasterVolume(0.5f);
  reference->setMusic("music_menu");
  reference->play("high_score", 1.0f);
  reference->render(frames(0.36f));
  EXPECT_NEAR(restored, rms(reference->render(frames(1.0f))), 0.2f * restored);
}

TEST_F(AudioDeviceTest, MusicLoopsPastTheEndOfItsClip) {
  device->setMusic("music_menu");
  device->render(frames(11.0f));  // the clip is shorter than this
  EXPECT_GT(rms(device->render(frames(0.5f))), 0.01f);
}

TEST_F(AudioDeviceTest, MusicOffSilencesOnlyTheMusic) {
  device->setMusic("music_game");
  EXPECT_GT(loudnessAfterSettling(0.3f), 0.01f);
  device->setMusicOn(false);
  EXPECT_LT(loudnessAfterSettling(0.3f), 1e-6f);
  device->play("star", 1.0f);
  EXPECT_GT(rms(device->render(frames(0.2f))), 0.01f);
  device->setMusicOn(true);
  // The star has to be over by the next check, 0.8 s after its start, or it could be taken for the
  // music.
  device->render(frames(0.6f));
  EXPECT_GT(rms(device->render(frames(0.3f))), 0.01f);
}

// The volume is set before either music is chosen and must outlast both changes. Nothing is
// rendered between the changes, so the menu music is measured from 0.03 s in, as in the reference.
TEST_F(AudioDeviceTest, TheMusicVolumeScalesTheMusicAndStaysForTheNextMusic) {
  auto reference = AudioDevice::openLoopback(kRate, nullptr);
  reference->setMusic("music_menu");
  reference->render(frames(0.03f));
  const float full = rms(reference->render(frames(0.5f)));
  device->setMusicVolume(0.25f);
  device->setMusic("music_game");
  device->setMusic("music_menu");
  EXPECT_NEAR(loudnessAfterSettling(0.47f) / full, 0.25f, 0.03f);
  device->setMusicOn(false);  // the switch still silences it
  EXPECT_LT(loudnessAfterSettling(0.3f), 1e-6f);
}

// A choice made while the switch is off is silent but kept, so turning the switch on starts it
// without another setMusic.
TEST_F(AudioDeviceTest, MusicChosenWhileSwitchedOffWaitsForTheSwitch) {
  device->setMusicOn(false);
  device->setMusic("music_menu");
  EXPECT_LT(loudnessAfterSettling(0.5f), 1e-6f);
  device->setMusicOn(true);
  EXPECT_GT(loudnessAfterSettling(0.5f), 0.01f);
  device->setMusic("");
  EXPECT_LT(loudnessAfterSettling(0.3f), 1e-6f);
}

// The switch has to cover both cases: the explosion already playing and the star started
// afterwards.
TEST_F(AudioDeviceTest, EffectsOffStopsPlayingEffectsAndIgnoresNewOnes) {
  device->play("explosion", 1.0f);
  device->setEffectsOn(false);
  device->play("star", 1.0f);
  EXPECT_LT(loudnessAfterSettling(0.3f), 1e-6f);
  // The effects switch must leave the music alone.
  device->setMusic("music_menu");
  EXPECT_GT(loudnessAfterSettling(0.5f), 0.01f);
  device->setMusic("");
  device->setEffectsOn(true);
  device->play("star", 1.0f);
  EXPECT_GT(rms(device->render(frames(0.2f))), 0.01f);
}

TEST_F(AudioDeviceTest, UnknownClipIsSilentAndLoggedOnce) {
  device->play("no_such_clip", 1.0f);
  device->play("no_such_clip", 1.0f);
  EXPECT_EQ(rms(device->render(frames(0.1f))), 0.0f);
  // Stops the test when nothing was logged, as the next line reads the first entry.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("no_such_clip"), std::string::npos);
}

// Both devices live in one process, so a volume set on one must not reach the other, whichever was
// created or used last.
TEST_F(AudioDeviceTest, TwoDevicesMixIndependently) {
  auto other = AudioDevice::openLoopback(kRate, nullptr);
  other->play("explosion", 1.0f);
  device->setMasterVolume(0.0f);
  EXPECT_GT(rms(other->render(frames(0.2f))), 0.05f);
  EXPECT_EQ(rms(device->render(frames(0.2f))), 0.0f);
}

// OpenAL reads its driver list once per process, so each of these runs in a process of its own.
class AudioDeviceOpenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    style = GTEST_FLAG_GET(death_test_style);
    // In this style the child process runs the test program afresh instead of carrying on from a
    // fork, so a driver list read by earlier tests is not inherited.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
  }
  // The style is a global flag, so it is put back for the tests that follow.
  void TearDown() override { GTEST_FLAG_SET(death_test_style, style); }

  std::string style;
};

// The block runs in a child process, so its environment change does not leak and its findings come
// back only as the exit code. The device is reset by hand because std::exit does not destroy
// locals.
TEST_F(AudioDeviceOpenTest, WithNoSoundDeviceItRunsSilentAndSaysSoOnce) {
  EXPECT_EXIT(
      {
        setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
        int said = 0;
        bool mentionsSilence = false;
        auto device = AudioDevice::open([&](std::string_view line) {
          // Counts over the whole block, so the calls after opening must not log anything further.
          ++said;
          // Each line overwrites this, which is enough because exactly one line is allowed.
          mentionsSilence = line.find("silent") != std::string_view::npos;
        });
        device->setMusic("music_game");
        device->play("star", 1.0f);
        device->setMusicOn(false);
        device->setEffectsOn(false);
        device->setMasterVolume(0.5f);
        device->setListenerOn(false);
        device->update();
        const bool ok =
            device->silent() && said == 1 && mentionsSilence && device->render(64).empty();
        device.reset();
        std::exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// The null driver opens like a real device but has no output, so this checks that the device opens
// and is still open after an update, not what it sounds like.
TEST_F(AudioDeviceOpenTest, OnTheNullDriverItPlays) {
  EXPECT_EXIT(
      {
        setenv("ALSOFT_DRIVERS", "null", 1);
        auto device = AudioDevice::open(nullptr);
        const bool opened = !device->silent();
        device->setMusic("music_menu");
        device->play("explosion", 1.0f);
        device->update();
        const bool stillOpen = !device->silent();
        device.reset();
        std::exit(opened && stillOpen ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace vx
