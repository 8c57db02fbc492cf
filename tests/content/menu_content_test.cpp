/*
 * Drives the menus of the real game scene by clicking widgets under Canvas1 and reading which
 * screens the menu handler has open. Screens are known by their number in the handler's list, and
 * the tests of galaxies, restarts and reloads build on those numbers. Choices that must survive a
 * scene change travel through the settings: a key is written, the loader scene runs for two
 * seconds, and the game scene reads the key and removes it. Objects are looked up afresh after
 * such a change, because the old scene's objects are replaced.
 */
#include "content/menu_content.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "interface/lvl_image_handler.h"
#include "interface/menu_handler.h"
#include "interface/progress_keys.h"
#include "platform/animator.h"
#include "platform/object.h"
#include "platform/sound.h"
#include "platform/widgets.h"
#include "platform/world.h"
#include "presentation/animator_glow.h"
#include "support/game_fixture.h"

namespace game {
namespace {

// The order carries meaning: a name's place here is the number its button passes on and the one
// the cleared count is compared with. The strings must match the names of the map's cells exactly.
constexpr std::array<const char*, 12> kGalaxies = {
    "Galaxy: Milky Way",   "Galaxy: Andromeda", "Galaxy: Whirlpool",   "Galaxy: Triangulum",
    "Galaxy: Messier",     "Galaxy: Sombrero",  "Galaxy: Magellanic",  "Galaxy: PinWheels",
    "Galaxy: Centaurus A", "Galaxy: Black Eye", "Galaxy: Sagittarius", "Galaxy: Cirinus"};

// Any live object of that name, shown or not.
vx::Object* anyNamed(const vx::World& world, std::string_view name) {
  // The first match wins, so a name is useful here when a single object bears it.
  for (vx::Object* object : world.objects()) {
    if (object->name() == name) return object;
  }
  return nullptr;
}

class MenuContentTest : public testing::GameFixture {
 protected:
  // The handler is looked up on each call, so the helper also works after the scene has been
  // loaded again.
  MenuHandler& menu() { return *anyNamed(world, "MenuHandler")->get<MenuHandler>(); }
  // Names come in the order of the handler's list, so expected lists must follow the screens'
  // numbers. A screen counts by its own active flag, whatever its parent's state.
  std::vector<std::string> shownScreens() {
    std::vector<std::string> open;
    for (const vx::Ref<vx::Object>& screen : menu().Menu) {
      if (screen && screen->activeSelf()) open.push_back(screen->name());
    }
    return open;
  }
  // The path starts below Canvas1. A button that is not on show fails the check, so a test cannot
  // pass by pressing something the player could not reach. A failed ASSERT leaves this helper but
  // not the calling test.
  void click(std::string_view path) {
    vx::Object* canvas = anyNamed(world, "Canvas1");
    vx::Object* target = canvas ? canvas->findChild(path) : nullptr;
    ASSERT_NE(target, nullptr) << path;
    ASSERT_TRUE(target->activeInHierarchy()) << path;
    vx::clickWidget(*target);
  }
  // Steps until the scene of that name has loaded, at most `limit` frames; the frames taken.
  int stepUntilLoaded(std::string_view scene, int limit) {
    // The step comes before the check, so the least answer is 1, even if that scene was already
    // current. Running out of frames gives -1.
    for (int frames = 1; frames <= limit; ++frames) {
      step();
      if (world.scenes().currentName() == scene) return frames;
    }
    return -1;
  }
};

TEST_F(MenuContentTest, TheScreensStandInTheOrderOfTheirNumbers) {
  const std::vector<vx::Ref<vx::Object>>& screens = menu().Menu;
  // The size is asserted first because the loop below indexes up to 8.
  ASSERT_EQ(screens.size(), 9u);
  for (const auto& [number, name] :
       std::vector<std::pair<std::size_t, std::string>>{{0, "MainMenu"},
                                                        {1, "GalaxyMap"},
                                                        {5, "ShipSelection"},
                                                        {7, "FinalScreen"},
                                                        {8, "KryptoniteScreen"}}) {
    ASSERT_TRUE(screens[number]) << number;
    EXPECT_EQ(screens[number]->name(), name);
    EXPECT_EQ(screens[number]->parent(), anyNamed(world, "Canvas1"));
  }
  EXPECT_EQ(ui().Canvas1.get(), anyNamed(world, "Canvas1"));
  EXPECT_EQ(menu().PlayerCanvas.get(), anyNamed(world, "HUD"));
  EXPECT_EQ(menu().ScorePanel.get(), anyNamed(world, "ScorePanels"));
  EXPECT_TRUE(menu().FbImage);
}

TEST_F(MenuContentTest, TheGameOpensOnTheMainMenuWithTheStarsOwnedAndTheMenuMusic) {
  // Written before the first step, so the score bar must pick it up as the menu starts.
  write(world.settings(), keys::maxScore, 1234);
  step(2);
  EXPECT_EQ(shownScreens(), std::vector<std::string>{"MainMenu"});
  EXPECT_FALSE(anyNamed(world, "HUD")->activeInHierarchy());
  vx::Object* scores = anyNamed(world, "ScorePanels");
  EXPECT_TRUE(scores->activeInHierarchy()) << "the run's interface is hidden, not the bar";
  ASSERT_EQ(ui().ScoreBar.size(), 3u);
  EXPECT_EQ(ui().ScoreBar[1]->text, "1234");
  EXPECT_TRUE(menu().FbImage->activeInHierarchy());

  const vx::AudioSource* tune = anyNamed(world, "Canvas1")->get<vx::AudioSource>();
  ASSERT_NE(tune, nullptr);
  EXPECT_EQ(tune->clip.name, "music_menu");
  EXPECT_TRUE(tune->loop);
  EXPECT_TRUE(tune->isPlaying());
  // The run's own source stays silent while the menu's tune plays.
  EXPECT_FALSE(anyNamed(world, "GoogleAndAudio")->get<vx::AudioSource>()->isPlaying());
}

TEST_F(MenuContentTest, PlayOpensTheGalaxyMapAndBackReturnsToTheMainMenu) {
  step();
  click("MainMenu/Actions/PlayButton");
  // The map opens over the main menu and does not replace it, so both are listed.
  EXPECT_EQ(shownScreens(), (std::vector<std::string>{"MainMenu", "GalaxyMap"}));
  click("GalaxyMap/BackButton");
  EXPECT_EQ(shownScreens(), std::vector<std::string>{"MainMenu"});
}

TEST_F(MenuContentTest, EachSideScreenOpensFromTheMainMenuAndGoesBack) {
  step();
  // Every round must end on the main menu alone, which is also what the next round's click needs.
  for (const auto& [button, screen] :
       std::vector<std::pair<std::string, std::string>>{{"SettingsButton", "SettingsMenu"},
                                                        {"HowToPlayButton", "HowToPlay"},
                                                        {"AboutButton", "AboutScreen"},
                                                        {"RecordsButton", "RecordsScreen"}}) {
    click("MainMenu/" + button);
    EXPECT_EQ(shownScreens(), (std::vector<std::string>{"MainMenu", screen}));
    click(screen + "/BackButton");
    EXPECT_EQ(shownScreens(), std::vector<std::string>{"MainMenu"});
  }
}

TEST_F(MenuContentTest, ShipsOpensTheShipSelectionAloneAndBackBringsTheMainMenu) {
  step();
  click("MainMenu/Actions/ShipsButton");
  EXPECT_EQ(shownScreens(), std::vector<std::string>{"ShipSelection"});
  click("ShipSelection/BackButton");
  EXPECT_EQ(shownScreens(), std::vector<std::string>{"MainMenu"});
}

TEST_F(MenuContentTest, TheTwelveGalaxyButtonsPlayTheirGalaxyInOrder) {
  const vx::Object* map = anyNamed(world, "GalaxyMap");
  ASSERT_EQ(ui().Level_Buttons.size(), kGalaxies.size());
  for (std::size_t i = 0; i < kGalaxies.size(); ++i) {
    const vx::Object* cell = map->findChild(kGalaxies[i]);
    ASSERT_NE(cell, nullptr) << kGalaxies[i];
    const vx::Button* button = cell->get<vx::Button>();
    ASSERT_NE(button, nullptr) << i;
    EXPECT_EQ(ui().Level_Buttons[i].get(), button) << i;
    // A button can carry several bindings, so the one that starts the galaxy is searched for by
    // its operation and not by its place.
    const auto binding =
        std::find_if(button->onClick.begin(), button->onClick.end(),
                     [](const vx::Binding& b) { return b.operation == "PlayButton"; });
    ASSERT_NE(binding, button->onClick.end()) << i;
    EXPECT_EQ(binding->target.get(), &ui());
    // The sole argument is the cell's index as a 32-bit integer; "Galaxy: Triangulum", for
    // example, must pass 3.
    EXPECT_EQ(binding->arguments, (std::vector<vx::Value>{static_cast<std::int32_t>(i)}));
  }
  EXPECT_TRUE(ui().ShopButton);
  EXPECT_EQ(ui().ShopButton->object().name(), "UpgradesButton");
}

TEST_F(MenuContentTest, AGalaxyIsOpenUpToTheNextOneToClearAndTheRestLookLocked) {
  for (const std::int32_t passed : {0, 3, 11}) {
    // Each cleared count gets a world with settings of its own, so nothing carries over from the
    // round before.
    vx::World fresh{vx::WorldOptions{.seed = 1, .settings = {}}};
    write(fresh.settings(), keys::Passed_Levels, passed);
    registerScenes(fresh);
    fresh.loadScene(kGameSceneIndex);
    fresh.frame(kFrame);
    // Screen 1 is the galaxy map; the frame after it lets the map bring its cells up to date.
    fresh.find("MenuHandler")->get<MenuHandler>()->CurrentMenu(1);
    fresh.frame(kFrame);
    const vx::Object* map = anyNamed(fresh, "GalaxyMap");
    for (std::size_t i = 0; i < kGalaxies.size(); ++i) {
      const vx::Object* cell = map->findChild(kGalaxies[i]);
      // The count of cleared galaxies is also the index of the next one to clear. With 3 cleared,
      // indexes 0 to 3 are open and 4 to 11 locked; with 11 cleared, all twelve are open.
      const bool open = static_cast<std::int32_t>(i) <= passed;
      EXPECT_EQ(cell->get<vx::Button>()->interactable, open) << passed << " cleared, " << i;
      const vx::Object* shade = cell->findChild("Shade");
      EXPECT_EQ(shade->activeSelf(), !open) << passed << " cleared, " << i;
      EXPECT_EQ(shade->findChild("Lock")->get<vx::Text>()->text, "LOCKED");
    }
  }
}

TEST_F(MenuContentTest, TheMapGlowsOnTheNextGalaxyToClear) {
  write(world.settings(), keys::Passed_Levels, 5);
  step();
  click("MainMenu/Actions/PlayButton");
  step(3);
  const auto& images = anyNamed(world, "GalaxyMap")->get<lvlImageHandler>()->AnimImages;
  ASSERT_EQ(images.size(), kGalaxies.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    const vx::Object& cell = images[i]->object();
    // With five cleared, the glow and the halo must both be on at index 5 and off at the other
    // eleven.
    EXPECT_EQ(cell.get<AnimatorGlow>()->glowing(), i == 5) << i;
    EXPECT_EQ(cell.findChild("Halo")->activeSelf(), i == 5) << i;
  }
}

TEST_F(MenuContentTest, TheSettingsSwitchesSayWhatTheyDo) {
  step();
  click("MainMenu/SettingsButton");
  click("SettingsMenu/MusicSwitch");
  click("SettingsMenu/EffectsSwitch");
  // The labels are read after a frame, which gives them time to follow the switches.
  step();
  vx::Object* canvas = anyNamed(world, "Canvas1");
  EXPECT_EQ(canvas->findChild("SettingsMenu/MusicSwitch/Label")->get<vx::Text>()->text,
            "MUSIC: OFF");
  EXPECT_EQ(canvas->findChild("SettingsMenu/EffectsSwitch/Label")->get<vx::Text>()->text,
            "SOUND FX: OFF");
  EXPECT_FALSE(canvas->get<vx::AudioSource>()->isPlaying());
}

TEST_F(MenuContentTest, LeavingForTheGalaxyMapGoesThroughTheLoaderAndOpensTheMap) {
  step();
  menu().ShowScreen(1);
  // A limit of one frame means the loader must be up on the very next step.
  EXPECT_EQ(stepUntilLoaded("CheckScene", 1), 1);
  EXPECT_EQ(read(world.settings(), keys::MenuKey), 1);
  // Two seconds at 60 frames a second, counted from the loader's set-up in its first frame.
  EXPECT_EQ(stepUntilLoaded("Game", 200), 121);
  EXPECT_EQ(world.scenes().currentIndex(), kGameSceneIndex);
  step();
  EXPECT_EQ(shownScreens(), (std::vector<std::string>{"MainMenu", "GalaxyMap"}));
  // The key is used up by the load, so a later start does not open the map again.
  EXPECT_FALSE(world.settings().hasKey("MenuKey"));
}

TEST_F(MenuContentTest, TheLoaderSaysLoadingOverAFillingBar) {
  step();
  menu().ShowScreen(0);
  stepUntilLoaded("CheckScene", 1);
  step(60);
  vx::Object* text = world.find("LoadingText");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->get<vx::Text>()->text, "Loading...");
  const vx::Image* bar = world.find("LoadingBar")->get<vx::Image>();
  // After 60 of the loader's 120 frames the bar should be half full; the tolerance of 0.02 is
  // worth a little over two frames.
  EXPECT_NEAR(bar->fillAmount, 0.5f, 0.02f);
  EXPECT_NE(world.findWithTag("MainCamera"), nullptr);
}

TEST_F(MenuContentTest, ARestartPlaysTheStoredGalaxyWithNoMenuScreenShown) {
  write(world.settings(), keys::Level_Handler, 3);
  step();
  menu().ShowScreen(MenuHandler::kRestartRun);
  // This wait relies on the loader taking over within the first step, so that the name "Game"
  // means the scene loaded again and not the one being left.
  stepUntilLoaded("Game", 200);
  step();
  EXPECT_TRUE(shownScreens().empty());
  EXPECT_TRUE(anyNamed(world, "HUD")->activeInHierarchy());
  // The stored number must arrive both as the galaxy being played and as the first objective's
  // value.
  EXPECT_EQ(ui().Level_Handler, 3);
  EXPECT_EQ(ui().FirstObjective, 3);
  EXPECT_FALSE(world.settings().hasKey("MenuKey"));
}

TEST_F(MenuContentTest, TheScreensFitPortraitAndLandscapeScreens) {
  // Every screen is switched on at once, so those normally hidden are laid out and measured too.
  for (const vx::Ref<vx::Object>& screen : menu().Menu) screen->setActive(true);
  for (const vx::Vec2 size :
       {vx::Vec2{720, 1280}, vx::Vec2{1280, 720}, vx::Vec2{1080, 2400}, vx::Vec2{2532, 1170}}) {
    // The layouts follow the screen's shape.
    world.resizeScreen(static_cast<int>(size.x), static_cast<int>(size.y));
    step();
    for (const vx::UiRect* rect : world.findObjectsOfType<vx::UiRect>()) {
      // Climbing to the topmost parent limits the check to the menu canvas and the top bar;
      // rectangles under other roots are passed over.
      const vx::Object* root = &rect->object();
      while (root->parent()) root = root->parent();
      if (root->name() != "Canvas1" && root->name() != "TopBar") continue;
      if (rect->object().name() == "Veil") continue;  // meant to overhang every screen
      const vx::Rect at = vx::screenRect(rect->object(), size);
      const std::string& name = rect->object().name();
      // Half a pixel of slack on each side absorbs rounding in the layout.
      EXPECT_GE(at.x, -0.5f) << name;
      EXPECT_GE(at.y, -0.5f) << name;
      EXPECT_LE(at.x + at.width, size.x + 0.5f) << name;
      EXPECT_LE(at.y + at.height, size.y + 0.5f) << name;
    }
  }
}

}  // namespace
}  // namespace game
