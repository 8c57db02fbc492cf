// The shop as built into the game scene: the hangar's ships and buttons, the upgrades screen's
// wiring to the ship and the interface, and the run's ship wearing the chosen model.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "content/ship_model_choice.h"
#include "interface/character_selection.h"
#include "interface/menu_handler.h"
#include "interface/progress_keys.h"
#include "platform/object.h"
#include "platform/render_attributes.h"
#include "platform/widgets.h"
#include "support/game_fixture.h"
#include "support/scene_objects.h"

namespace game::testing {
namespace {

// Shares the lookups for three places that must agree: the hangar's showcase, the upgrades screen
// and the ship flown in a run. They meet in the settings store, where a purchase or choice made on
// one screen is read by the others.
class ShopContent : public GameFixture {
 protected:
  vx::Object& named(const std::string& name) { return vx::testing::named(world, name); }
  vx::Object& hangar() { return named("ShipSelection"); }
  // After the menu's own start, which opens its first screen and hides the others.
  void openHangar() {
    step();
    hangar().setActive(true);
    step();
  }
  CharacterSelection& selection() { return *named("ShipShowcase").get<CharacterSelection>(); }
  vx::Object& upgrades() { return *ui().Upgradestransform; }
  // A wrong path is reported as a failure and the root is returned instead, so the test carries on
  // without reading through null.
  vx::Object& part(vx::Object& root, const std::string& path) {
    vx::Object* found = root.findChild(path);
    EXPECT_NE(found, nullptr) << path;
    return found ? *found : root;
  }
  vx::Object& vehicle() { return *ship().findChild("Vehicle"); }
  std::vector<std::string> vehicleParts() {
    std::vector<std::string> names;
    for (vx::Object* child : vehicle().children()) {
      // Parts of the previous model can still be listed after their destruction was requested, so
      // they are left out.
      if (!child->destroyRequested()) names.push_back(child->name());
    }
    return names;
  }
};

TEST_F(ShopContent, TheHangarHoldsEightShipsAndItsArrowsStepThroughThem) {
  openHangar();
  ASSERT_EQ(selection().models.size(), 8u);
  vx::clickWidget(named("NextShip"));
  vx::clickWidget(named("NextShip"));
  // The index starts at 0, so two presses give 2, and the store must hold the same number without
  // a separate confirmation.
  EXPECT_EQ(selection().selectIndex, 2);
  EXPECT_EQ(read(world.settings(), keys::SelectedShip), 2);
  EXPECT_EQ(selection().priceText->text, "10000");
  vx::clickWidget(named("PreviousShip"));
  EXPECT_EQ(selection().selectIndex, 1);
}

TEST_F(ShopContent, TheHangarsBuyButtonBuysTheShownShip) {
  write(world.settings(), keys::maxScore, 6500);
  // Written before the hangar opens, so that it opens on ship 4 and the buy button acts on that
  // one.
  write(world.settings(), keys::SelectedShip, 4);
  openHangar();
  ASSERT_TRUE(selection().BuyButton->interactable);
  vx::clickWidget(selection().BuyButton->object());
  // The ship costs 6000: 6500 less 6000 leaves 500.
  EXPECT_EQ(read(world.settings(), keys::maxScore), 500);
  EXPECT_EQ(selection().priceText->text, "Bought");
  EXPECT_TRUE(selection().btn->interactable);
}

TEST_F(ShopContent, TheMenusShipsButtonOpensTheHangarAndSelectGoesBackToTheMainMenu) {
  step();
  auto* menu = named("MenuHandler").get<MenuHandler>();
  ASSERT_NE(menu, nullptr);
  menu->SpaceShipSelectMenu();
  step();
  EXPECT_TRUE(hangar().activeInHierarchy());
  // Fatal, because the next line indexes the first model.
  ASSERT_EQ(selection().models.size(), 8u);
  EXPECT_TRUE(selection().models[0]->activeInHierarchy());
  vx::clickWidget(selection().btn->object());
  EXPECT_FALSE(hangar().activeSelf());
  EXPECT_TRUE(named("MainMenu").activeSelf());
}

TEST_F(ShopContent, TheUpgradesScreenStartsHiddenAndIsWiredToTheShipAndTheInterface) {
  EXPECT_FALSE(upgrades().activeSelf());
  EXPECT_EQ(upgrades().name(), "Upgradestransform");
  // Five images, prices and buttons match the five upgrade rows pressed in the next test.
  EXPECT_EQ(player().UpgradeImages.size(), 5u);
  EXPECT_EQ(player().Price.size(), 5u);
  EXPECT_EQ(player().UpgradeButtons.size(), 5u);
  EXPECT_EQ(ui().kaboomTxt.size(), 2u);
}

TEST_F(ShopContent, EachUpgradeRowsButtonBuysItsOwnUpgrade) {
  const char* rows[] = {"LaserRow", "HyperRow", "MagnetRow", "DarkMatterRow", "ShieldRow"};
  // The five upgrades cost 2500 together, so one star is left over at the end.
  write(world.settings(), keys::maxScore, 2501);
  ui().UpgradesButtonSelected(true);
  for (const char* row : rows) {
    vx::clickWidget(part(upgrades(), std::string("UpgradesColumn/") + row + "/Upgrade"));
  }
  EXPECT_EQ(read(world.settings(), keys::maxScore), 1);
  // Every row has its own key checked, so a button wired to its neighbour's upgrade would leave
  // one of these values unchanged even if the total spent were right.
  EXPECT_EQ(read(world.settings(), keys::CoolDownDuration), 0.23f);
  EXPECT_EQ(read(world.settings(), keys::HyperVelocityTime), 14);
  EXPECT_EQ(read(world.settings(), keys::MagnetTime), 14);
  EXPECT_EQ(read(world.settings(), keys::SlowDownTime), 14);
  EXPECT_EQ(read(world.settings(), keys::ShieldTimer), 14);
}

TEST_F(ShopContent, TheStoreTilesBuyAndTheCloseButtonLeaves) {
  write(world.settings(), keys::maxScore, 1000);
  ui().UpgradesButtonSelected(true);
  vx::clickWidget(part(upgrades(), "UpgradesColumn/BombTile/Buy"));
  vx::clickWidget(part(upgrades(), "UpgradesColumn/KryptoniteTile/Buy"));
  // Each tile costs 200, so 1000 falls to 600.
  EXPECT_EQ(read(world.settings(), keys::maxScore), 600);
  // The two labels end on different counts after one purchase each, so swapping their indices
  // would fail here.
  EXPECT_EQ(ui().kaboomTxt[1]->text, "x 1");
  EXPECT_EQ(ui().kaboomTxt[0]->text, "x 2");
  vx::clickWidget(part(upgrades(), "UpgradesColumn/CloseButton"));
  EXPECT_FALSE(upgrades().activeSelf());
}

TEST_F(ShopContent, TheRunsShipWearsTheChosenShipOnceItIsOwned) {
  vx::Object& models = named("ShipShowcase");
  // Ships are told apart by the colour of the hull's material; the parts mounted on it are
  // compared by name.
  const auto hullOf = [](const vx::Object& object) {
    return object.get<vx::MeshRenderer>()->material.color;
  };
  step();
  EXPECT_EQ(hullOf(vehicle()), hullOf(*models.children()[0]));
  // The first ship is a bare hull, so nothing hangs from the vehicle.
  EXPECT_TRUE(vehicleParts().empty());

  // Chosen but not bought: still the free first ship.
  write(world.settings(), keys::SelectedShip, 3);
  step();
  EXPECT_EQ(ship().get<ShipModelChoice>()->shownShip, 0);
  EXPECT_EQ(hullOf(vehicle()), hullOf(*models.children()[0]));

  // A price of 0 marks a ship as owned. Entry 1 of the price keys belongs to ship 3, so the list
  // is not indexed by ship number.
  write(world.settings(), keys::shipPrices[1], 0);
  step();
  const vx::Object& manta = *models.children()[3];
  EXPECT_EQ(hullOf(vehicle()), hullOf(manta));
  std::vector<std::string> expected;
  for (const vx::Object* piece : manta.children()) expected.push_back(piece->name());
  // Compares names in order, so the vehicle must carry the same pieces as the showcase model, in
  // the same sequence.
  EXPECT_EQ(vehicleParts(), expected);
  EXPECT_FALSE(expected.empty());

  // Ship 1 is worn without a price being written first.
  write(world.settings(), keys::SelectedShip, 1);
  step();
  EXPECT_EQ(hullOf(vehicle()), hullOf(*models.children()[1]));
  // An equal count shows that the parts of ship 3 were removed and not merely added to.
  EXPECT_EQ(vehicleParts().size(), models.children()[1]->children().size());
}

}  // namespace
}  // namespace game::testing
