/*
 * Checks that a ToggleText writes its onText or offText into the vx::Text beside it, according to
 * a named field of another component. Each test builds a bare world, wires a label to its target
 * by reference and field name, and reads the text only after world.frame, since that is when the
 * label is refreshed.
 */
#include "presentation/toggle_text.h"

#include <gtest/gtest.h>

#include "platform/object.h"
#include "platform/widgets.h"
#include "platform/world.h"
#include "presentation/audio_main.h"
#include "presentation/audio_script.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(ToggleTextTest, TheLabelFollowsTheSwitchBothWaysRoundAndInverted) {
  vx::World world;
  auto& music = world.create("Music").add<AudioMain>();
  auto& effects = world.create("Effects").add<AudioScript>();
  vx::Object& musicLabel = world.create("MusicLabel");
  auto& musicText = musicLabel.add<vx::Text>();
  auto& musicSays = musicLabel.add<ToggleText>();
  musicSays.target = music;
  musicSays.field = "Music";
  musicSays.onText = "ON";
  musicSays.offText = "OFF";
  vx::Object& effectsLabel = world.create("EffectsLabel");
  auto& effectsText = effectsLabel.add<vx::Text>();
  auto& effectsSays = effectsLabel.add<ToggleText>();
  effectsSays.target = effects;
  effectsSays.field = "AudioOn";
  // Inverted swaps the two texts, so this label reads OFF once AudioOn is true.
  effectsSays.inverted = true;
  effectsSays.onText = "ON";
  effectsSays.offText = "OFF";

  world.frame(kFrame);
  EXPECT_EQ(musicText.text, "ON");
  EXPECT_EQ(effectsText.text, "ON");
  music.MusicOnOff();
  effects.AudioOn = true;
  world.frame(kFrame);
  EXPECT_EQ(musicText.text, "OFF");
  EXPECT_EQ(effectsText.text, "OFF");
}

TEST(ToggleTextTest, AMissingSwitchOrFieldLeavesTheLabelAsItWas) {
  vx::World world;
  auto& music = world.create("Music").add<AudioMain>();
  vx::Object& label = world.create("Label");
  auto& text = label.add<vx::Text>();
  text.text = "MUSIC";
  auto& says = label.add<ToggleText>();
  says.target = music;
  says.field = "NoSuchField";
  says.onText = "ON";
  says.offText = "OFF";
  // The first frame runs with an unknown field name, the second with the real name but a target
  // that is gone.
  world.destroy(music.object());
  world.frame(kFrame);
  EXPECT_EQ(text.text, "MUSIC");
  says.field = "Music";
  world.frame(kFrame);
  EXPECT_EQ(text.text, "MUSIC");
}

}  // namespace
}  // namespace game
