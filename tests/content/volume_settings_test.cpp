// The player's music and effects volumes: kept in the store under keys of their own, read back
// into the sound at every start, moved by the settings screen's sliders, and under the switches
// that still silence either one.
#include "content/volume_settings.h"

#include <gtest/gtest.h>

#include <memory>

#include "../interface/lasting_store.h"
#include "content/game_scene.h"
#include "content/volume_slider.h"
#include "platform/object.h"
#include "platform/settings_store.h"
#include "platform/sound.h"
#include "platform/widgets.h"
#include "platform/world.h"
#include "support/scene_objects.h"

namespace game {
namespace {

// Covers both directions of the range check: storing returns the value it kept, and reading must
// agree with it. For instance 250 is kept as 100 and -5 as 0.
TEST(VolumeSettings, AFreshStoreIsAtFullAndAStoredVolumeIsKeptWithinRange) {
  vx::World world;
  vx::SettingsStore& store = world.settings();
  EXPECT_EQ(storedVolume(store, VolumeKind::Music), 100);
  EXPECT_EQ(storedVolume(store, VolumeKind::Effects), 100);
  struct Case {
    std::int32_t asked, kept;
  };
  for (const Case c : {Case{40, 40}, Case{0, 0}, Case{100, 100}, Case{-5, 0}, Case{250, 100}}) {
    EXPECT_EQ(storeVolume(store, VolumeKind::Music, c.asked), c.kept) << c.asked;
    EXPECT_EQ(storedVolume(store, VolumeKind::Music), c.kept) << c.asked;
    EXPECT_EQ(storedVolume(store, VolumeKind::Effects), 100) << "the other volume is its own";
  }
  // Bypasses storeVolume, so the limit has to be applied on reading as well.
  store.setInt(kEffectsVolumeKey, 900);  // written by hand
  EXPECT_EQ(storedVolume(store, VolumeKind::Effects), 100);
}

TEST(VolumeSettings, LoudnessGrowsWithTheSquareOfTheVolume) {
  EXPECT_FLOAT_EQ(volumeGain(0), 0);
  // Half volume gives 0.5 times 0.5, or 0.25.
  EXPECT_FLOAT_EQ(volumeGain(50), 0.25f);
  EXPECT_FLOAT_EQ(volumeGain(100), 1);
  // The range is applied before squaring; otherwise -10 would give a faint 0.01 and 130 would give
  // 1.69.
  EXPECT_FLOAT_EQ(volumeGain(-10), 0);
  EXPECT_FLOAT_EQ(volumeGain(130), 1);
}

// The game as a player starts it, on a store that outlives it.
struct Game {
  // Each Game opens the same medium, so what one saves the next can read. The scenes must be
  // registered before one is loaded by index, and the first frame lets the loaded objects start.
  explicit Game(game::testing::LastingStore& medium)
      : world(vx::WorldOptions{.seed = 1, .settings = medium.open()}) {
    registerScenes(world);
    world.loadScene(kGameSceneIndex);
    world.frame(1.0f / 60);
  }
  void openSettings() {
    vx::testing::named(world, "SettingsButton").get<vx::Button>()->click();
    world.frame(1.0f / 60);
    // A failure here ends only this helper; the calling test goes on.
    ASSERT_NE(vx::testing::shownNamed(world, "SettingsMenu"), nullptr);
  }
  VolumeSlider& slider(const char* row) {
    return *vx::testing::named(world, row).findChild("Bar")->get<VolumeSlider>();
  }
  vx::World world;
};

TEST(VolumeSettings, ADraggedSliderIsHeardAtOnceAndKeptForTheNextStart) {
  game::testing::LastingStore medium;
  {
    // Lives in a block of its own, so the first game is destroyed before the second opens the
    // store.
    Game first(medium);
    EXPECT_FLOAT_EQ(first.world.sound().musicVolume, 1);
    first.openSettings();
    vx::Object& bar = *vx::testing::named(first.world, "MusicVolume").findChild("Bar");
    vx::pointerDown(bar);
    vx::pointerDrag(bar, {0.2f, 0.5f});
    vx::pointerDrag(bar, {0.4f, 0.5f});
    EXPECT_EQ(first.slider("MusicVolume").percent, 40);
    // Heard while the finger is still down: 40 percent gives 0.4 squared, or 0.16.
    EXPECT_FLOAT_EQ(first.world.sound().musicVolume, 0.16f);
    vx::pointerDrag(bar, {-0.5f, 0.5f});  // dragged past the bar's left end
    EXPECT_EQ(first.slider("MusicVolume").percent, 0);
    vx::pointerDrag(bar, {0.6f, 3.0f});  // the finger strays below the bar: it still counts
    vx::pointerUp(bar);
    EXPECT_EQ(first.slider("MusicVolume").percent, 60);
    first.slider("EffectsVolume").Quieter();
    first.slider("EffectsVolume").Quieter();
    // Two steps down take 100 to 80, and 0.8 squared is 0.64.
    EXPECT_FLOAT_EQ(first.world.sound().effectsVolume, 0.64f);
    // The keys are spelled out so that renaming one, which would lose players' saved volumes,
    // fails here. The fallback of -1 cannot be mistaken for a stored volume.
    EXPECT_EQ(first.world.settings().getInt("music_volume", -1), 60);
    EXPECT_EQ(first.world.settings().getInt("effects_volume", -1), 80);
  }
  Game second(medium);
  // The second start hears 0.6 squared, or 0.36, before its settings screen has been opened.
  EXPECT_FLOAT_EQ(second.world.sound().musicVolume, 0.36f);
  EXPECT_FLOAT_EQ(second.world.sound().effectsVolume, 0.64f);
  EXPECT_EQ(second.slider("MusicVolume").percent, 60);
  EXPECT_EQ(vx::testing::named(second.world, "MusicVolume")
                .findChild("Bar/Figure")
                ->get<vx::Text>()
                ->text,
            "60");
  // The bar's fill follows the percentage, not the squared loudness: 0.8, where the sound is at
  // 0.64.
  EXPECT_FLOAT_EQ(vx::testing::named(second.world, "EffectsVolume")
                      .findChild("Bar/Level")
                      ->get<vx::Image>()
                      ->fillAmount,
                  0.8f);
}

TEST(VolumeSettings, TheMusicSwitchSilencesTheMusicWhateverItsVolumeAndLeavesTheVolumeBe) {
  game::testing::LastingStore medium;
  Game game(medium);
  game.openSettings();
  game.slider("MusicVolume").set(30);
  vx::testing::named(game.world, "MusicSwitch").get<vx::Button>()->click();
  game.world.frame(1.0f / 60);
  EXPECT_EQ(vx::testing::named(game.world, "MusicSwitch").findChild("Label")->get<vx::Text>()->text,
            "MUSIC: OFF");
  // Still 0.3 squared with the switch off, so the switch silences the music by other means than
  // this volume, and switching it on again needs nothing restored.
  EXPECT_FLOAT_EQ(game.world.sound().musicVolume, 0.09f);
  EXPECT_EQ(game.slider("MusicVolume").percent, 30);
}

}  // namespace
}  // namespace game
