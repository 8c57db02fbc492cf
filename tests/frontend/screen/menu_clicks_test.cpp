// The mouse through the real game: from the main menu to a run, every step is a click where the
// widget is drawn, and the run's own buttons hear the pointer. A widget that takes presses for
// itself (the menu canvas with its music lies over every run panel) fails these at once.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "content/game_scene.h"
#include "core/player.h"
#include "frontend/screen/menu_scene.h"
#include "frontend/screen/run_controls.h"
#include "frontend/screen/widget_pointer.h"
#include "platform/widgets.h"
#include "platform/world.h"
#include "presentation/audio_main.h"

namespace vx::screen {
namespace {

// On a screen of the size the test is given.
class MenuClicks : public MenuScene {
 protected:
  // The middle of the named widget as drawn, checked to be what the mouse there would press.
  glm::vec2 middleOf(const char* name) {
    vx::Object* object = shownNamed(name);
    if (!object) {
      ADD_FAILURE() << name << " is not on screen";
      return {-1, -1};
    }
    const vx::Rect r = vx::screenRect(*object, {screen.x, screen.y});
    const glm::vec2 at(r.x + r.width / 2, r.y + r.height / 2);
    const vx::Object* under = WidgetPointer::target(world, at, screen);
    EXPECT_EQ(under, object) << name << " lies under "
                             << (under ? under->name() : std::string("nothing that hears"));
    return at;
  }
  void click(const char* name) {
    const glm::vec2 at = middleOf(name);
    pointer.update(world, at, true, false, screen);
    pointer.update(world, at, false, true, screen);
    step(1);
  }
  game::Player& player() { return *world.findWithTag("Player")->get<game::Player>(); }

  WidgetPointer pointer;
};

TEST_P(MenuClicks, FromTheMainMenuToARunAndItsButtonsEveryStepIsAClick) {
  click("PlayButton");
  EXPECT_TRUE(shown("GalaxyMap"));
  click("Galaxy: Milky Way");
  EXPECT_TRUE(shown("ControlPanel"));
  click("ButtonsButton");
  ASSERT_FALSE(shown("ControlPanel"));
  step(5 * 60);  // the loading screen's four seconds

  // The laser is held down and let go like any hold button.
  const glm::vec2 laser = middleOf("LaserButton");
  pointer.update(world, laser, true, false, screen);
  step(1);
  EXPECT_TRUE(player().isFiringRockets);
  pointer.update(world, laser, false, true, screen);
  step(1);
  EXPECT_FALSE(player().isFiringRockets);

  // So is the steering button on the right.
  const glm::vec2 right = middleOf("RightButton");
  pointer.update(world, right, true, false, screen);
  step(10);
  EXPECT_GT(player().inputX, 0.0f);
  pointer.update(world, right, false, true, screen);
  step(1);

  // The run's music switch, in its corner of the HUD.
  const auto* runMusic = world.find("GoogleAndAudio")->get<game::AudioMain>();
  ASSERT_TRUE(runMusic->Music);
  click("MusicButton");
  EXPECT_FALSE(runMusic->Music);

  click("PauseBtn");
  EXPECT_TRUE(runPaused(world));
  // Pausing may bring up an advert over the pause screen: a tap anywhere closes it.
  if (shown("InterstitialAdvert")) {
    click("InterstitialAdvert");
    EXPECT_FALSE(shown("InterstitialAdvert"));
  }
  click("ResumeButton");
  EXPECT_FALSE(runPaused(world));
}

TEST_P(MenuClicks, AfterALostShipRestartAndTheControlChoiceAreClicksToo) {
  click("PlayButton");
  click("Galaxy: Milky Way");
  click("ButtonsButton");
  step(5 * 60);
  player().dead = true;
  player().died(true);
  step(150);
  ASSERT_TRUE(shown("RestartScreen"));
  click("RestartButton");
  // Through the loader scene and straight back to the control choice, in a fresh scene.
  step(140);
  ASSERT_TRUE(shown("ControlPanel"));
  click("TiltButton");
  EXPECT_FALSE(shown("ControlPanel"));
  EXPECT_TRUE(player().ButtonOrTilt);
}

TEST_P(MenuClicks, EveryMenuScreenOpensByItsButtonAndClosesByItsBackButton) {
  const struct {
    const char* button;
    const char* screen;
  } screens[] = {{"ShipsButton", "ShipSelection"},
                 {"SettingsButton", "SettingsMenu"},
                 {"HowToPlayButton", "HowToPlay"},
                 {"RecordsButton", "RecordsScreen"},
                 {"AboutButton", "AboutScreen"}};
  for (const auto& s : screens) {
    click(s.button);
    EXPECT_TRUE(shown(s.screen)) << s.button;
    click("BackButton");
    EXPECT_FALSE(shown(s.screen)) << s.screen;
    EXPECT_TRUE(shown("MainMenu")) << "back from " << s.screen;
  }
}

TEST_P(MenuClicks, TheSettingsSwitchesTurnOffAndOnAgainByClicksAndSaySo) {
  click("SettingsButton");
  const auto says = [&](const char* button) {
    return shownNamed(button)->findChild("Label")->get<vx::Text>()->text;
  };
  for (const auto& [button, on, off] :
       {std::tuple{"MusicSwitch", "MUSIC: ON", "MUSIC: OFF"},
        std::tuple{"EffectsSwitch", "SOUND FX: ON", "SOUND FX: OFF"},
        std::tuple{"ShakeSwitch", "SCREEN SHAKE: ON", "SCREEN SHAKE: OFF"}}) {
    EXPECT_EQ(says(button), on);
    click(button);
    EXPECT_EQ(says(button), off);
    click(button);
    EXPECT_EQ(says(button), on);
  }
}

// A desktop window, a phone held upright and a wide phone on its side.
INSTANTIATE_TEST_SUITE_P(Screens, MenuClicks,
                         ::testing::Values(glm::vec2(1280, 720), glm::vec2(720, 1280),
                                           glm::vec2(2400, 1080)));

}  // namespace
}  // namespace vx::screen
