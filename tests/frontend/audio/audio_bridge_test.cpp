// The sound model followed by the bridge: the looping source that plays is the music, and it stops
// when its source is switched off. (With no device the bridge still follows the record.)
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "frontend/audio/audio_bridge.h"
#include "frontend/audio/audio_device.h"
#include "platform/sound.h"
#include "platform/world.h"

namespace vx {
namespace {

TEST(AudioBridge, TheMusicIsTheClipOfTheLoopingSourceThatPlays) {
  World world;
  AudioBridge bridge(nullptr);
  Object& speaker = world.create("Music");
  auto& source = speaker.add<AudioSource>();
  source.clip = {"music_menu"};
  source.loop = true;
  Object& effects = world.create("Effects");
  auto& shots = effects.add<AudioSource>();
  shots.clip = {"star"};
  world.frame(1.0f / 60);
  bridge.update(world);
  EXPECT_EQ(bridge.music(), "");

  shots.play();  // not looping: a one-shot, never the music
  source.play();
  bridge.update(world);
  EXPECT_EQ(bridge.music(), "music_menu");

  source.setEnabled(false);  // the music switch
  bridge.update(world);
  EXPECT_EQ(bridge.music(), "");
  source.setEnabled(true);
  bridge.update(world);
  EXPECT_EQ(bridge.music(), "music_menu");
}

TEST(AudioBridge, PlaysThroughADeviceThatHasNoSoundCardWithoutComplaint) {
  World world;
  auto device = AudioDevice::open([](std::string_view) {});
  AudioBridge bridge(device.get());
  Object& object = world.create("Player");
  auto& source = object.add<AudioSource>();
  source.playOneShot({"star"}, 0.5f);
  world.sound().listenerOn = false;
  world.sound().masterVolume = 0.3f;
  bridge.update(world);
  bridge.update(world);
  EXPECT_EQ(world.sound().history().size(), 1u);
}

float loudness(const std::vector<float>& mix) {
  double sum = 0;
  for (float s : mix) sum += static_cast<double>(s) * s;
  return mix.empty() ? 0 : static_cast<float>(std::sqrt(sum / static_cast<double>(mix.size())));
}

// The same shot, played through the bridge with the player's effects volume at `gain`.
float shotAt(float gain) {
  World world;
  auto device = AudioDevice::openLoopback(44100, nullptr);
  AudioBridge bridge(device.get());
  world.sound().effectsVolume = gain;
  Object& object = world.create("Player");
  object.add<AudioSource>().playOneShot({"magnet"}, 0.8f);
  bridge.update(world);
  return loudness(device->render(44100 / 4));
}

TEST(AudioBridge, ThePlayersEffectsVolumeScalesEveryOneShot) {
  const float full = shotAt(1);
  ASSERT_GT(full, 0.01f);
  EXPECT_NEAR(shotAt(0.5f) / full, 0.5f, 0.01f);
  EXPECT_EQ(shotAt(0), 0.0f);
}

}  // namespace
}  // namespace vx
