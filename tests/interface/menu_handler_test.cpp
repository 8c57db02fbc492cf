/*
 * Checks which screens and panels the menu handler leaves active after each of its entry points.
 * The handler reads the stored "MenuKey" in its first frame, opens the matching screen and removes
 * the key; later calls such as CurrentMenu, PlayButton and SpaceShipSelectMenu switch the same
 * objects directly. A test therefore prepares settings and objects, calls begin(), acts, and reads
 * the active flags back. Screen 0 is the main menu, which CurrentMenu leaves untouched while it
 * closes the others.
 */
#include "interface/menu_handler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/player.h"
#include "interface/character_selection.h"
#include "interface/progress_keys.h"
#include "interface/ui_manager.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr std::size_t kScreens = 9;

// Stands in for the touch controls' camera controller, which the menu reaches by name only.
class CameraControllerStandIn : public vx::Behaviour<CameraControllerStandIn> {
 public:
  static void describe(vx::TypeBuilder<CameraControllerStandIn>& t) {
    // The menu finds the controller through this registered string and not through the C++ type,
    // so the spelling has to stay exactly as it is.
    t.name("CamerControllingScript");
  }
};

// Nine screens, the panels the menu shows and hides, and a camera with its controller; the
// handler is set up by the first frame, so each test stores its "MenuKey" before begin().
class MenuHandlerTest : public ::testing::Test {
 protected:
  // Several panels start in the state opposite to the one expected later: the HUD is shown and the
  // score panel hidden, for instance, so a handler that did nothing would fail the first test.
  MenuHandlerTest() {
    vx::Object& camera = world.create("Main Camera");
    camera.setTag("MainCamera");
    controller = &camera.add<CameraControllerStandIn>();

    vx::Object& handler = world.create("MenuHandler");
    menu = &handler.add<MenuHandler>();
    for (std::size_t i = 0; i < kScreens; ++i) {
      vx::Object& screen = world.create("Screen" + std::to_string(i));
      screen.setActive(i == 0);
      menu->Menu.emplace_back(screen);
    }
    menu->PlayerCanvas = world.create("HUD");
    menu->ControlSelect = world.create("ControlPanel");
    menu->ControlSelect->setActive(false);
    menu->ScorePanel = world.create("ScorePanels");
    menu->ScorePanel->setActive(false);
    menu->FbImage = world.create("FbImage");
    menu->FbImage->setActive(false);
    menu->Health = world.create("HealthBar");
    menu->Health->setActive(false);
    menu->UpgradesTransfrom = world.create("Upgradestransform");
  }

  void begin() { world.frame(kFrame); }
  bool shown(std::size_t screen) const { return menu->Menu[screen]->activeSelf(); }
  // Collects indexes in ascending order, which lets tests compare the result with a plain sorted
  // list.
  std::vector<std::size_t> shownScreens() const {
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < kScreens; ++i) {
      if (shown(i)) open.push_back(i);
    }
    return open;
  }

  vx::World world;
  MenuHandler* menu = nullptr;
  CameraControllerStandIn* controller = nullptr;
};

TEST_F(MenuHandlerTest, AFreshStartOpensTheMainMenuAloneAndHidesTheRunsInterface) {
  begin();
  EXPECT_EQ(shownScreens(), std::vector<std::size_t>{0});
  EXPECT_FALSE(menu->PlayerCanvas->activeSelf());
  EXPECT_TRUE(menu->ScorePanel->activeSelf());
  EXPECT_TRUE(menu->FbImage->activeSelf());
  EXPECT_FALSE(menu->ControlSelect->activeSelf());
  EXPECT_FALSE(world.settings().hasKey("MenuKey"));
}

TEST_F(MenuHandlerTest, TheStoredKeyOpensItsScreenOverTheMainMenuAndIsThenForgotten) {
  struct Case {
    std::int32_t key;
    std::vector<std::size_t> open;
  };
  // For key 5, screen 5 starts hidden and the rest shown, so the result {0, 5} needs both a show
  // and seven hides. Keys 10, 40 and -1 lie outside the indexes 0 to 8 and leave the main menu
  // alone on display.
  for (const Case& c : {Case{1, {0, 1}}, Case{5, {0, 5}}, Case{7, {0, 7}}, Case{8, {0, 8}},
                        Case{9 + 1, {0}}, Case{40, {0}}, Case{-1, {0}}}) {
    // The key is consumed in the handler's first frame, so each case needs a world and a handler
    // of its own.
    vx::World fresh;
    auto& own = fresh.create("MenuHandler").add<MenuHandler>();
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(kScreens); ++i) {
      vx::Object& screen = fresh.create("Screen" + std::to_string(i));
      // Every other screen starts shown, so that the handler has to hide it.
      screen.setActive(i == 0 || i != c.key);
      own.Menu.emplace_back(screen);
    }
    write(fresh.settings(), keys::MenuKey, c.key);
    fresh.frame(kFrame);
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < kScreens; ++i) {
      if (own.Menu[i]->activeSelf()) open.push_back(i);
    }
    EXPECT_EQ(open, c.open) << "MenuKey " << c.key;
    EXPECT_FALSE(fresh.settings().hasKey("MenuKey")) << "MenuKey " << c.key;
  }
}

TEST_F(MenuHandlerTest, PickingAGalaxyHidesEveryScreenAndOffersTheControlChoice) {
  begin();
  // Opens a second screen beside the main menu, so PlayButton has two screens to hide.
  menu->CurrentMenu(1);
  menu->PlayButton();
  EXPECT_TRUE(shownScreens().empty());
  EXPECT_TRUE(menu->PlayerCanvas->activeSelf());
  EXPECT_TRUE(menu->ControlSelect->activeSelf());
  EXPECT_TRUE(menu->Health->activeSelf());
  EXPECT_FALSE(menu->FbImage->activeSelf());
}

TEST_F(MenuHandlerTest, OpeningAScreenClosesTheOthersButLeavesTheMainMenuAsItIs) {
  begin();
  // Hiding the main menu by hand shows that CurrentMenu(3) does not bring it back; it is shown
  // again below to prove that CurrentMenu(0) closes screen 2.
  menu->Menu[0]->setActive(false);
  menu->CurrentMenu(3);
  EXPECT_EQ(shownScreens(), std::vector<std::size_t>{3});
  menu->CurrentMenu(2);
  EXPECT_EQ(shownScreens(), std::vector<std::size_t>{2});
  menu->Menu[0]->setActive(true);
  menu->CurrentMenu(0);
  EXPECT_EQ(shownScreens(), std::vector<std::size_t>{0});
}

TEST_F(MenuHandlerTest, TheRestartKeyHandsOverToTheControlChoiceWithNoScreenShown) {
  // A stray open screen besides screen 0 shows that the restart path hides them all and not just
  // the main menu.
  menu->Menu[4]->setActive(true);
  write(world.settings(), keys::MenuKey, MenuHandler::kRestartRun);
  begin();
  EXPECT_TRUE(shownScreens().empty());
  EXPECT_TRUE(menu->PlayerCanvas->activeSelf());
  EXPECT_TRUE(menu->ControlSelect->activeSelf());
  EXPECT_TRUE(menu->Health->activeSelf());
  EXPECT_FALSE(menu->FbImage->activeSelf());
  EXPECT_FALSE(world.settings().hasKey("MenuKey"));
}

TEST_F(MenuHandlerTest, StartingTheRunClosesEveryScreenTheMainMenuToo) {
  begin();
  // CurrentMenu(1) leaves screens 0 and 1 open, and GameStart has to close both.
  menu->CurrentMenu(1);
  menu->GameStart();
  EXPECT_TRUE(shownScreens().empty());
}

TEST_F(MenuHandlerTest, TheMenuSwitchesTheCameraControllerOnAndTheShipSelectionOff) {
  begin();
  // Switched off by hand first, so that finding it enabled afterwards is the work of CurrentMenu.
  controller->setEnabled(false);
  menu->CurrentMenu(1);
  EXPECT_TRUE(controller->enabled());
  menu->SpaceShipSelectMenu();
  EXPECT_FALSE(controller->enabled());
}

TEST_F(MenuHandlerTest, TheMenuWorksWithoutACameraController) {
  // Removed before begin(), so the handler has no controller to find from its first frame on.
  world.destroy(*controller);
  begin();
  menu->CurrentMenu(2);
  menu->SpaceShipSelectMenu();
  // The ship selection is screen 5, and unlike CurrentMenu it closes the main menu as well.
  EXPECT_EQ(shownScreens(), std::vector<std::size_t>{5});
}

TEST_F(MenuHandlerTest, TheShipSelectionOpensAloneWithFreshPricesAndTheShipsFireOff) {
  vx::Object& selection = world.create("CharacterSelection");
  selection.setActive(false);  // still on a hidden screen
  auto& ships = selection.add<CharacterSelection>();
  vx::Object& ship = world.create("Player");
  ship.setTag("Player");
  auto& player = ship.add<Player>();
  player.setEnabled(false);
  vx::Object& aim = world.create("Reticle", &ship);
  player.aim = aim;
  begin();
  // Written after the first frame while the selection's object is inactive, so price0 can become 1
  // only if opening the screen reads the prices again.
  write(world.settings(), keys::shipPrices[0], 1);

  menu->SpaceShipSelectMenu();
  EXPECT_EQ(shownScreens(), std::vector<std::size_t>{5});
  EXPECT_EQ(ships.price0, 1);
  EXPECT_FALSE(aim.activeSelf());
}

TEST_F(MenuHandlerTest, ClosingTheUpgradesHidesThemAndNothingElse) {
  begin();
  menu->UpgradeTFM();
  EXPECT_FALSE(menu->UpgradesTransfrom->activeSelf());
  EXPECT_EQ(shownScreens(), std::vector<std::size_t>{0});
}

TEST_F(MenuHandlerTest, LeavingForAScreenStoresItsNumberAndLoadsTheLoaderScene) {
  int loaderBuilds = 0;
  // The builder runs when the scene is built, so its counter tells a requested load from one that
  // has taken place.
  world.scenes().add(0, "CheckScene", [&loaderBuilds](vx::World&) { ++loaderBuilds; });
  begin();
  menu->ShowScreen(8);
  // The number goes into the settings because they outlast the scene change; the menu handler of a
  // later scene picks it up in its first frame.
  EXPECT_EQ(read(world.settings(), keys::MenuKey), 8);
  EXPECT_EQ(loaderBuilds, 0) << "the load waits for the end of the frame";
  world.frame(kFrame);
  EXPECT_EQ(loaderBuilds, 1);
  EXPECT_EQ(world.scenes().currentName(), "CheckScene");
}

}  // namespace
}  // namespace game
