/*
 * Checks a button's click sound, which is played through the AudioSource of a separate object
 * named "SoundFX". PlaySound exists in a form without arguments and in a form taking a toggle's
 * state. The sound history shows whether a click was played, and from which source.
 */
#include "presentation/button_sound.h"

#include <gtest/gtest.h>

#include "platform/object.h"
#include "platform/widgets.h"
#include "platform/world.h"

namespace game {
namespace {

class ButtonSoundTest : public ::testing::Test {
 protected:
  ButtonSound& makeButton() {
    vx::Object& button = world.create("Button");
    auto& click = button.add<ButtonSound>();
    click.sound = {"click"};
    // Runs the component's set-up. Tests that expect a sound create SoundFX before calling
    // makeButton, so that it exists by this frame.
    world.frame(1.0f / 60.0f);
    return click;
  }
  vx::World world;
};

TEST_F(ButtonSoundTest, ClicksThroughTheSharedSourceAtFullVolume) {
  world.create("SoundFX").add<vx::AudioSource>();
  ButtonSound& click = makeButton();
  click.PlaySound();
  ASSERT_EQ(world.sound().history().size(), 1u);
  EXPECT_EQ(world.sound().history()[0].clip, "click");
  EXPECT_EQ(world.sound().history()[0].source, "SoundFX");
  EXPECT_FLOAT_EQ(world.sound().history()[0].volume, 1);
}

TEST_F(ButtonSoundTest, AToggleClicksOnlyWhenSwitchedOn) {
  world.create("SoundFX").add<vx::AudioSource>();
  ButtonSound& click = makeButton();
  click.PlaySound(false);
  EXPECT_TRUE(world.sound().history().empty());
  click.PlaySound(true);
  EXPECT_EQ(world.sound().history().size(), 1u);
}

TEST_F(ButtonSoundTest, WithoutTheNamedObjectEveryClickIsSilent) {
  // A source is present under another name, so silence here means that the object's name decides
  // and not merely the existence of a source.
  world.create("Music").add<vx::AudioSource>();
  ButtonSound& click = makeButton();
  EXPECT_FALSE(click._audioSource);
  click.PlaySound();
  click.PlaySound(true);
  EXPECT_TRUE(world.sound().history().empty());
}

TEST_F(ButtonSoundTest, AButtonReachesBothClickOperationsByName) {
  world.create("SoundFX").add<vx::AudioSource>();
  ButtonSound& click = makeButton();
  auto& button = click.object().add<vx::Button>();
  button.bind(click, "PlaySound");
  // One click runs both bindings, and only the one without arguments may sound. If the false were
  // dropped and the plain form called, the history would hold two events.
  button.bind(click, "PlaySound", {vx::Value{false}});
  vx::clickWidget(click.object());
  EXPECT_EQ(world.sound().history().size(), 1u);
}

}  // namespace
}  // namespace game
