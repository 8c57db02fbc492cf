// The ship selection: which ship shows, what its price text and buttons say, stepping through the
// ships, buying one, and what survives a restart of the application.
#include "interface/character_selection.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "interface/lasting_store.h"
#include "interface/progress_keys.h"
#include "platform/object.h"
#include "platform/widgets.h"
#include "platform/world.h"

namespace game {
namespace {

// A hangar of eight ship models with the three widgets the selection drives.
class Hangar {
 public:
  // The world takes over the store, so a test that needs earlier progress hands in an opened one
  // here or writes through store() before build().
  explicit Hangar(std::unique_ptr<vx::SettingsStore> store = {})
      : world(vx::WorldOptions{.seed = 1, .settings = std::move(store)}) {}

  // Builds the selection and runs its set-up on the store as it stands.
  CharacterSelection& build() {
    // The ships are made as children of the stage before the component is added; nothing here
    // fills its models list, which the tests expect to hold all eight.
    vx::Object& stage = world.create("Stage");
    for (int i = 0; i < 8; ++i) world.create("Ship" + std::to_string(i), &stage);
    selection = &stage.add<CharacterSelection>();
    selection->btn = world.create("Select").add<vx::Button>();
    selection->BuyButton = world.create("Buy").add<vx::Button>();
    selection->priceText = world.create("Price").add<vx::Text>();
    // The set-up runs in this first frame, not when the component is added, so the widgets must be
    // assigned above it. Stored values written before build() are what it starts from.
    world.frame(1.0f / 60);
    return *selection;
  }

  // The balance is read from the store on each call, so it shows what a purchase wrote and not a
  // copy held by the selection.
  std::int32_t stars() { return read(store(), keys::maxScore); }
  void setStars(std::int32_t stars) { write(store(), keys::maxScore, stars); }
  vx::SettingsStore& store() { return world.settings(); }
  std::string price() const { return selection->priceText->text; }
  bool canBuy() const { return selection->BuyButton->interactable; }
  bool canChoose() const { return selection->btn->interactable; }
  // Gives the indices of all active models rather than the first, so a test comparing it with a
  // single index also catches an old model left showing.
  std::vector<std::size_t> shownModels() const {
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < selection->models.size(); ++i) {
      if (selection->models[i]->activeSelf()) shown.push_back(i);
    }
    return shown;
  }
  // Steps upward only, because Left() raises the index; a ship at or below the current one leaves
  // everything as it is. The target must be 7 at most: Left() stops changing the index there, and
  // the loop would not end.
  void stepTo(std::int32_t ship) {
    while (selection->selectIndex < ship) selection->Left();
  }

  vx::World world;
  CharacterSelection* selection = nullptr;
};

TEST(CharacterSelection, OpensOnTheStoredShipWithOnlyThatModelShown) {
  Hangar hangar;
  // Written before build() so that the set-up finds it. Ship 5 has the price key at index 3, since
  // the two free ships have none, and its price is 8000.
  write(hangar.store(), keys::SelectedShip, 5);
  CharacterSelection& selection = hangar.build();
  EXPECT_EQ(selection.selectIndex, 5);
  EXPECT_EQ(selection.models.size(), 8u);
  EXPECT_EQ(hangar.shownModels(), std::vector<std::size_t>{5});
  EXPECT_EQ(hangar.price(), "8000");
}

TEST(CharacterSelection, ShowsTheShownModelAgainAfterEveryFrame) {
  Hangar hangar;
  CharacterSelection& selection = hangar.build();
  // Hides the model behind the selection's back; the next frame has to switch it on again without
  // any step being taken.
  selection.models[0]->setActive(false);
  hangar.world.frame(1.0f / 60);
  EXPECT_EQ(hangar.shownModels(), std::vector<std::size_t>{0});
}

TEST(CharacterSelection, EachShipShowsItsOwnPriceAndOnlyShipsForSaleCanBeBought) {
  struct Case {
    std::int32_t ship;
    std::string text;
    bool forSale;
  };
  const Case cases[] = {{0, "Free", false}, {1, "Free", false}, {2, "10000", true},
                        {3, "15000", true}, {4, "6000", true},  {5, "8000", true},
                        {6, "50000", true}, {7, "100000", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("ship " + std::to_string(c.ship));
    // A new hangar for each case, since stepTo() cannot go back and the store would carry the last
    // case's choice over.
    Hangar hangar;
    hangar.build();
    hangar.stepTo(c.ship);
    EXPECT_EQ(hangar.price(), c.text);
    EXPECT_EQ(hangar.canBuy(), c.forSale);
    EXPECT_EQ(hangar.canChoose(), !c.forSale);
  }
}

// The stored price doubles as the mark of ownership: 0 and 1 read as bought, and 2 is the lowest
// price still shown as a number. Index 4 of the keys belongs to ship 6.
TEST(CharacterSelection, APriceBelowTwoCountsAsBought) {
  for (const std::int32_t stored : {0, 1}) {
    Hangar hangar;
    write(hangar.store(), keys::shipPrices[4], stored);
    hangar.build();
    hangar.stepTo(6);
    EXPECT_EQ(hangar.price(), "Bought");
    EXPECT_FALSE(hangar.canBuy());
    EXPECT_TRUE(hangar.canChoose());
  }
  Hangar hangar;
  write(hangar.store(), keys::shipPrices[4], 2);
  hangar.build();
  hangar.stepTo(6);
  EXPECT_EQ(hangar.price(), "2");
}

// No frame is run here, so the set-up has not replaced the field's starting value.
// SelectOverload() prints the field as it stands, 500000, and CheckPrices() is what brings in the
// 50000 that the next call prints.
TEST(CharacterSelection, PriceFieldsHoldTheirSceneValuesUntilThePricesAreChecked) {
  vx::World world;
  auto& selection = world.create("Stage").add<CharacterSelection>();
  selection.priceText = world.create("Price").add<vx::Text>();
  EXPECT_EQ(selection.price4, 500000);
  selection.SelectOverload(6);
  EXPECT_EQ(selection.priceText->text, "500000");
  selection.CheckPrices();
  EXPECT_EQ(selection.price4, 50000);
  selection.SelectOverload(6);
  EXPECT_EQ(selection.priceText->text, "50000");
}

TEST(CharacterSelection, OtherIndicesLeaveTheButtonsAndTextAlone) {
  Hangar hangar;
  CharacterSelection& selection = hangar.build();
  hangar.selection->priceText->text = "unchanged";
  // One below the first ship, one past the last, and one far beyond. The button states checked
  // below are those ship 0 left behind, free and so choosable but not for sale.
  for (const std::int32_t i : {-1, 8, 40}) selection.SelectOverload(i);
  EXPECT_EQ(hangar.price(), "unchanged");
  EXPECT_FALSE(hangar.canBuy());
  EXPECT_TRUE(hangar.canChoose());
}

TEST(CharacterSelection, LeftStepsToTheNextShipAndRightToThePrevious) {
  Hangar hangar;
  CharacterSelection& selection = hangar.build();
  selection.Left();
  selection.Left();
  EXPECT_EQ(selection.selectIndex, 2);
  EXPECT_EQ(hangar.shownModels(), std::vector<std::size_t>{2});
  selection.Right();
  EXPECT_EQ(selection.selectIndex, 1);
  EXPECT_EQ(hangar.shownModels(), std::vector<std::size_t>{1});
}

// Nothing is bought here, so ships 2 to 7 are still for sale, yet the stored selection follows
// each step. A restart can therefore open on a ship the player does not own.
TEST(CharacterSelection, StoresTheChosenShipOnEveryStepEvenWhenItIsNotOwned) {
  Hangar hangar;
  CharacterSelection& selection = hangar.build();
  for (std::int32_t ship = 1; ship <= 7; ++ship) {
    selection.Left();
    EXPECT_EQ(read(hangar.store(), keys::SelectedShip), ship);
  }
  selection.Right();
  EXPECT_EQ(read(hangar.store(), keys::SelectedShip), 6);
}

TEST(CharacterSelection, SteppingPastEitherEndChangesNeitherTheShipNorTheStore) {
  Hangar hangar;
  CharacterSelection& selection = hangar.build();
  selection.Right();
  EXPECT_EQ(selection.selectIndex, 0);
  EXPECT_EQ(read(hangar.store(), keys::SelectedShip), 0);
  EXPECT_EQ(hangar.shownModels(), std::vector<std::size_t>{0});

  hangar.stepTo(7);
  // The first of these calls already starts from the last ship, so both must leave index, store,
  // model and price as they were.
  selection.Left();
  selection.Left();
  EXPECT_EQ(selection.selectIndex, 7);
  EXPECT_EQ(read(hangar.store(), keys::SelectedShip), 7);
  EXPECT_EQ(hangar.shownModels(), std::vector<std::size_t>{7});
  EXPECT_EQ(hangar.price(), "100000");
}

TEST(CharacterSelection, SteppingRereadsThePricesFromTheStore) {
  Hangar hangar;
  CharacterSelection& selection = hangar.build();
  // Bought elsewhere while the screen was open.
  write(hangar.store(), keys::shipPrices[1], 0);
  // The set-up had already loaded 15000 for ship 3, whose key is at index 1. The zero shows up
  // because stepping reads the prices again.
  hangar.stepTo(3);
  EXPECT_EQ(selection.price1, 0);
  EXPECT_EQ(hangar.price(), "Bought");
}

TEST(CharacterSelection, APurchaseNeedsMoreStarsThanThePrice) {
  Hangar hangar;
  CharacterSelection& selection = hangar.build();
  hangar.stepTo(2);
  // Exactly the price is not enough: with 10000 stars the purchase is refused and the balance,
  // price and buttons stay put. One star more, 10001, buys the ship and leaves 1.
  hangar.setStars(10000);
  selection.Buy();
  EXPECT_EQ(hangar.stars(), 10000);
  EXPECT_EQ(selection.price0, 10000);
  EXPECT_EQ(read(hangar.store(), keys::shipPrices[0]), 10000);
  EXPECT_EQ(hangar.price(), "10000");
  EXPECT_TRUE(hangar.canBuy());
  EXPECT_FALSE(hangar.canChoose());

  hangar.setStars(10001);
  selection.Buy();
  EXPECT_EQ(hangar.stars(), 1);
  EXPECT_EQ(selection.price0, 0);
  // An unbought ship has no price key in the store and reads as its full price, so the zero has to
  // be really written to last.
  EXPECT_TRUE(hangar.store().hasKey("price0"));
  EXPECT_EQ(read(hangar.store(), keys::shipPrices[0]), 0);
  EXPECT_EQ(hangar.price(), "Bought");
  EXPECT_FALSE(hangar.canBuy());
  EXPECT_TRUE(hangar.canChoose());
}

TEST(CharacterSelection, EachShipChargesItsOwnPrice) {
  const std::int32_t prices[] = {10000, 15000, 6000, 8000, 50000, 100000};
  for (std::int32_t ship = 2; ship <= 7; ++ship) {
    SCOPED_TRACE("ship " + std::to_string(ship));
    // Ships 0 and 1 have no price, so ship 2 uses key 0 and ship 7 uses key 5.
    const auto key = static_cast<std::size_t>(ship - 2);
    Hangar hangar;
    CharacterSelection& selection = hangar.build();
    hangar.stepTo(ship);
    hangar.setStars(prices[key] + 5);
    selection.Buy();
    EXPECT_EQ(hangar.stars(), 5);
    EXPECT_EQ(read(hangar.store(), keys::shipPrices[key]), 0);
    // A purchase must write its own price key alone; the other five must not even exist
    // afterwards.
    for (std::size_t other = 0; other < keys::shipPrices.size(); ++other) {
      if (other == key) continue;
      EXPECT_FALSE(hangar.store().hasKey(keys::shipPrices[other].name));
    }
  }
}

TEST(CharacterSelection, BuyingAFreeOrBoughtShipChargesNothingButWritesTheBalanceBack) {
  Hangar hangar;
  CharacterSelection& selection = hangar.build();
  hangar.setStars(0);
  // With the key removed, its return after Buy() on free ship 0 proves that the balance is written
  // even when nothing is charged.
  hangar.store().deleteKey("maxScore");
  selection.Buy();
  EXPECT_TRUE(hangar.store().hasKey("maxScore"));
  EXPECT_EQ(hangar.stars(), 0);

  write(hangar.store(), keys::shipPrices[2], 0);
  hangar.stepTo(4);
  hangar.setStars(700);
  selection.Buy();
  EXPECT_EQ(hangar.stars(), 700);
  EXPECT_EQ(hangar.price(), "Bought");
}

TEST(CharacterSelection, ABoughtShipStaysBoughtAfterTheApplicationRestarts) {
  testing::LastingStore medium;
  {
    // Lives in an inner scope so that its world ends, and its store is flushed, before the second
    // one opens the same medium.
    Hangar first(medium.open());
    CharacterSelection& selection = first.build();
    first.setStars(10001);
    first.stepTo(2);
    selection.Buy();
    ASSERT_EQ(first.price(), "Bought");
  }
  Hangar second(medium.open());
  CharacterSelection& selection = second.build();
  EXPECT_EQ(selection.selectIndex, 2);
  EXPECT_EQ(second.stars(), 1);
  EXPECT_EQ(second.price(), "Bought");
  EXPECT_TRUE(second.canChoose());
  EXPECT_FALSE(second.canBuy());
  // And on later visits: stepping away and back still finds it bought.
  selection.Left();
  // Going to ship 3 and back rereads the prices, so this text comes from the stored zero and not
  // from the set-up alone.
  selection.Right();
  EXPECT_EQ(second.price(), "Bought");
}

}  // namespace
}  // namespace game
