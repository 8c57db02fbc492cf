/*
 * Checks a music switch that stops and restarts a looping source and shows a short message. The
 * fixture runs one frame so that set-up is done and the music is playing before a test begins.
 * Results are read from the switch, its label and the world's sound history.
 */
#include "presentation/audio_main.h"

#include <gtest/gtest.h>

#include "platform/object.h"
#include "platform/world.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class AudioMainTest : public ::testing::Test {
 protected:
  AudioMainTest() {
    vx::Object& music = world.create("GoogleAndAudio");
    source = &music.add<vx::AudioSource>();
    source->clip = {"music_game"};
    source->loop = true;
    source->playOnAwake = true;
    switcher = &music.add<AudioMain>();
    switcher->text = world.create("Label").add<vx::Text>();
    world.frame(kFrame);
  }
  void step(int frames) {
    for (int i = 0; i < frames; ++i) world.frame(kFrame);
  }

  vx::World world;
  vx::AudioSource* source = nullptr;
  AudioMain* switcher = nullptr;
};

TEST_F(AudioMainTest, TheSwitchStopsAndRestartsTheMusicAndSaysSo) {
  ASSERT_TRUE(source->isPlaying());
  // The fixture never assigns Source, so the component must have found the AudioSource on its own
  // object.
  EXPECT_EQ(switcher->Source.get(), source);
  switcher->MusicOnOff();
  EXPECT_FALSE(switcher->Music);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(switcher->text->text, "Sound Off.");
  EXPECT_EQ(world.sound().history().back().kind, vx::SoundEvent::Kind::Stop);
  switcher->MusicOnOff();
  EXPECT_TRUE(switcher->Music);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(switcher->text->text, "Sound On.");
  EXPECT_EQ(world.sound().history().back().kind, vx::SoundEvent::Kind::Play);
}

TEST_F(AudioMainTest, TheMessageIsClearedTwoSecondsOfGameTimeLater) {
  switcher->MusicOnOff();
  world.time().timeScale = 0;
  // More than three seconds of frames, but no game time passes, so the delay has not begun to run
  // down.
  step(200);
  EXPECT_EQ(switcher->text->text, "Sound Off.");
  world.time().timeScale = 1;
  // 119 frames are one short of the 120 that make two seconds.
  step(119);
  EXPECT_EQ(switcher->text->text, "Sound Off.");
  step(1);
  // A cleared label holds a single space, not an empty string.
  EXPECT_EQ(switcher->text->text, " ");
}

}  // namespace
}  // namespace game
