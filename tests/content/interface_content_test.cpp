/*
 * Builds the interface in an empty world, adds a bare ship with its sounds and runs one frame
 * before each test. The tests then follow the manager's references to its widgets, compare the
 * clips the scene names with those the audio device knows, and press buttons through clickWidget.
 * The last two place the widgets on screens of several sizes and check their edges, with no
 * drawing involved.
 */
#include "content/interface_content.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/audio/clip_catalogue.h"
#include "interface/manager_extension.h"
#include "interface/ui_manager.h"
#include "platform/object.h"
#include "platform/sound.h"
#include "platform/widgets.h"
#include "platform/world.h"
#include "presentation/audio_main.h"
#include "presentation/audio_script.h"
#include "presentation/button_sound.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The interface as the scene builds it, then a bare ship given its sounds.
class InterfaceContentTest : public ::testing::Test {
 protected:
  InterfaceContentTest() {
    manager = &buildInterface(world);
    ship = &world.create("Ship");
    ship->setTag("Player");
    addShipAudio(*ship);
    // The frame comes after both the interface and the ship are in place, so whatever looks for
    // the other at start can find it.
    world.frame(kFrame);
    ui = manager->get<UIManager>();
  }
  static bool synthesised(const std::string& clip) {
    // An exact match against the device's own list, so a misspelt clip name fails here and not as
    // silence in play.
    const std::vector<std::string_view>& known = vx::clipNames();
    return std::find(known.begin(), known.end(), clip) != known.end();
  }

  vx::World world;
  vx::Object* manager = nullptr;
  vx::Object* ship = nullptr;
  UIManager* ui = nullptr;
};

TEST_F(InterfaceContentTest, TheManagerIsFoundByNameAndTagWithItsBanner) {
  EXPECT_EQ(world.find("UIManager"), manager);
  EXPECT_EQ(world.findWithTag("ManagerUI"), manager);
  ASSERT_NE(ui, nullptr);
  const ManagerExtension* banner = manager->get<ManagerExtension>();
  ASSERT_NE(banner, nullptr);
  ASSERT_TRUE(banner->MessagesTransform);
  EXPECT_NE(banner->MessagesTransform->getInChildren<vx::Text>(true), nullptr);
}

TEST_F(InterfaceContentTest, EveryWidgetTheManagerDrivesIsInTheScene) {
  ASSERT_EQ(ui->ScoreBar.size(), 3u);
  for (const auto& text : ui->ScoreBar) EXPECT_TRUE(text);
  EXPECT_TRUE(ui->BombText);
  EXPECT_TRUE(ui->MissileButtonAndCount);
  EXPECT_TRUE(ui->TimeImage);
  EXPECT_TRUE(ui->Powers_Image);
  // Each readout has to sit directly in the panel that is shown or hidden for it, or the two would
  // part when the panel is switched.
  EXPECT_EQ(ui->BombText->object().parent(), ui->BombPanel.get());
  EXPECT_EQ(ui->MissileButtonAndCount->object().parent(), ui->MissilePanel.get());
  EXPECT_EQ(ui->TimeImage->object().parent(), ui->TimePanel.get());
  EXPECT_NE(ui->BombPanel->get<vx::Button>(), nullptr);
  for (const vx::Ref<vx::Object>& hidden :
       {ui->BombPanel, ui->MissilePanel, ui->TimePanel, ui->PauseBtn}) {
    ASSERT_TRUE(hidden);
    EXPECT_FALSE(hidden->activeSelf()) << hidden->name();
  }
}

TEST_F(InterfaceContentTest, ThePowerUpIconsAreThreeDistinctPictures) {
  ASSERT_EQ(ui->powwers_Texture.size(), 3u);
  for (const auto& icon : ui->powwers_Texture) {
    ASSERT_TRUE(icon);
    EXPECT_GT(icon->width, 0);
    // Four bytes a pixel with no padding: an icon of 8 by 8 would need 256.
    EXPECT_EQ(icon->rgba.size(), static_cast<std::size_t>(icon->width * icon->height * 4));
  }
  // Three icons make three pairs, and each pair is compared, as equality with a neighbour alone
  // would miss the first and last being the same.
  EXPECT_NE(ui->powwers_Texture[0]->rgba, ui->powwers_Texture[1]->rgba);
  EXPECT_NE(ui->powwers_Texture[1]->rgba, ui->powwers_Texture[2]->rgba);
  EXPECT_NE(ui->powwers_Texture[0]->rgba, ui->powwers_Texture[2]->rgba);
}

TEST_F(InterfaceContentTest, EveryClipTheSceneNamesIsOneTheAudioDeviceCanMake) {
  const AudioScript* effects = ship->get<AudioScript>();
  ASSERT_NE(effects, nullptr);
  EXPECT_EQ(effects->Clips.size(), 13u);
  EXPECT_EQ(effects->MaxHits.size(), 3u);
  EXPECT_EQ(effects->Musics.size(), 3u);
  // Gathers the ship's effects, hit sounds and musics, the looping game music and the buttons'
  // clicks into one list, so that a single check covers them.
  std::vector<vx::AudioClip> named = effects->Clips;
  named.insert(named.end(), effects->MaxHits.begin(), effects->MaxHits.end());
  named.insert(named.end(), effects->Musics.begin(), effects->Musics.end());
  named.push_back(world.find("GoogleAndAudio")->get<vx::AudioSource>()->clip);
  for (const ButtonSound* click : world.findObjectsOfType<ButtonSound>())
    named.push_back(click->sound);
  for (const vx::AudioClip& clip : named) EXPECT_TRUE(synthesised(clip.name)) << clip.name;
  // Spot checks at the two ends of the 13 clips and the end of the 3 musics, since a clip inserted
  // or dropped would shift the later places.
  EXPECT_EQ(effects->Clips[0].name, "star");
  EXPECT_EQ(effects->Clips[12].name, "power_up");
  EXPECT_EQ(effects->Musics[2].name, "cooldown");
}

TEST_F(InterfaceContentTest, TheGameMusicLoopsFromTheStartAndItsSwitchStopsIt) {
  vx::Object* music = world.find("GoogleAndAudio");
  ASSERT_NE(music, nullptr);
  const vx::AudioSource* loop = music->get<vx::AudioSource>();
  EXPECT_TRUE(loop->loop);
  EXPECT_TRUE(loop->isPlaying());
  EXPECT_EQ(loop->clip.name, "music_game");
  vx::clickWidget(*world.find("MusicButton"));
  EXPECT_FALSE(loop->isPlaying());
  EXPECT_EQ(music->get<AudioMain>()->text->text, "Sound Off.");
  // The front of the history is the oldest sound, so the music was the first thing heard.
  EXPECT_EQ(world.sound().history().front().clip, "music_game");
}

TEST_F(InterfaceContentTest, TheEffectsButtonClicksAndSwitchesTheShipsEffects) {
  vx::clickWidget(*world.find("EffectsButton"));
  const AudioScript* effects = ship->get<AudioScript>();
  // Mind the sense of the flag: after this one click AudioOn is true while the label reads off.
  EXPECT_TRUE(effects->AudioOn);
  EXPECT_EQ(effects->text->text, "Music Off.");
  // The back of the history is the newest sound, here the click that the press itself made.
  const vx::SoundEvent& click = world.sound().history().back();
  EXPECT_EQ(click.clip, "click");
  EXPECT_EQ(click.source, "SoundFX");
}

TEST_F(InterfaceContentTest, TheHudFitsInsideScreensOfEveryShape) {
  // These four start hidden, so they are shown first to be measured as they stand in play.
  ui->TimePanel->setActive(true);
  ui->MissilePanel->setActive(true);
  ui->BombPanel->setActive(true);
  ui->PauseBtn->setActive(true);
  for (const vx::Vec2 screen :
       {vx::Vec2{1080, 1920}, vx::Vec2{1440, 3200}, vx::Vec2{768, 1024}, vx::Vec2{1920, 1080}}) {
    for (const vx::UiRect* rect : world.findObjectsOfType<vx::UiRect>()) {
      const vx::Rect at = vx::screenRect(rect->object(), screen);
      const std::string name = rect->object().name();
      // Half a pixel of slack on each side takes up rounding in the scaling; more than that counts
      // as off the screen.
      EXPECT_GE(at.x, -0.5f) << name;
      EXPECT_GE(at.y, -0.5f) << name;
      EXPECT_LE(at.x + at.width, screen.x + 0.5f) << name;
      EXPECT_LE(at.y + at.height, screen.y + 0.5f) << name;
    }
  }
}

// The notices ("Health", "Boss Arrived !!", the lessons) stand between the sound switches on the
// left and the pause button on the right; a wider panel hid the MUSIC switch on an upright screen.
TEST_F(InterfaceContentTest, TheNoticePanelLeavesTheSideButtonsInView) {
  ui->PauseBtn->setActive(true);
  const vx::Object* notice = manager->get<ManagerExtension>()->MessagesTransform.get();
  ASSERT_NE(notice, nullptr);
  const auto overlap = [](const vx::Rect& a, const vx::Rect& b) {
    // Strict comparisons let edges touch: spans 0 to 10 and 10 to 20 do not overlap, while 0 to 11
    // and 10 to 20 do.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
  };
  for (const vx::Vec2 screen :
       {vx::Vec2{720, 1280}, vx::Vec2{1170, 2532}, vx::Vec2{1440, 3200}, vx::Vec2{1280, 720}}) {
    const vx::Rect at = vx::screenRect(*notice, screen);
    for (const char* side : {"EffectsButton", "MusicButton", "PauseBtn"}) {
      const vx::Object* button = world.find(side);
      ASSERT_NE(button, nullptr) << side;
      EXPECT_FALSE(overlap(at, vx::screenRect(*button, screen)))
          << side << " at " << screen.x << "x" << screen.y;
    }
  }
}

}  // namespace
}  // namespace game
