// The ship selection screen: stepping, the buttons and price of the shown ship, and its purchase.
#include "interface/character_selection.h"

#include <cstddef>
#include <string>

#include "interface/progress_keys.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

namespace {
// Ships 0 and 1 are free, so the stored price list starts at ship 2: ship i uses entry i - 2.
constexpr std::int32_t kFirstShipForSale = 2;
// A price of 0, which Buy writes, therefore reads as bought.
constexpr std::int32_t kBoughtBelow = 2;
}  // namespace

// Returns a pointer into this object, so Buy and CheckPrices can write the field through it. A
// null result doubles as the test that a ship has no price.
std::int32_t* CharacterSelection::priceOf(std::int32_t i) {
  switch (i) {
    case 2:
      return &price0;
    case 3:
      return &price1;
    case 4:
      return &price2;
    case 5:
      return &price3;
    case 6:
      return &price4;
    case 7:
      return &price5;
    default:
      return nullptr;
  }
}

void CharacterSelection::showModel(bool shown) {
  // The index comes from the store and may not match the number of children, so an index outside
  // the list shows nothing.
  if (selectIndex < 0 || static_cast<std::size_t>(selectIndex) >= models.size()) return;
  if (vx::Object* model = models[static_cast<std::size_t>(selectIndex)].get())
    model->setActive(shown);
}

void CharacterSelection::start() {
  // Read first, since showModel and SelectOverload below both work from this index.
  selectIndex = read(world().settings(), keys::SelectedShip);
  // The list is rebuilt from the children, so a ship's number is its position among them; whatever
  // the list held before is dropped.
  models.clear();
  for (vx::Object* child : object().children()) {
    models.emplace_back(child);
    child->setActive(false);
  }
  showModel(true);
  // The screen opens on the stored ship, so its buttons must say at once whether it is owned,
  // also when it was opened without the menu's price refresh.
  CheckPrices();
  // Needs CheckPrices to have run, because it reads the price fields and not the store.
  SelectOverload(selectIndex);
}

// Repeated every frame, so the chosen model comes back if something else switched it off.
void CharacterSelection::lateUpdate() { showModel(true); }

void CharacterSelection::CheckPrices() {
  const vx::SettingsStore& store = world().settings();
  // Covers ships 2 to 7, exactly the cases priceOf answers, which is why its result is used here
  // without a null test.
  for (std::int32_t ship = kFirstShipForSale; ship < kFirstShipForSale + 6; ++ship) {
    *priceOf(ship) = read(store, keys::shipPrices[static_cast<std::size_t>(ship - 2)]);
  }
}

void CharacterSelection::Left() {
  CheckPrices();
  // The size is cast before subtracting: an empty list gives -1 and no step, where unsigned
  // arithmetic would wrap to a huge number.
  if (selectIndex < static_cast<std::int32_t>(models.size()) - 1) {
    // Hide, step, show must stay in this order, because showModel acts on the current index.
    showModel(false);
    ++selectIndex;
    showModel(true);
  }
  SelectOverload(selectIndex);
  // Stepping alone stores the choice, also for a ship that is still for sale.
  write(world().settings(), keys::SelectedShip, selectIndex);
}

void CharacterSelection::Right() {
  CheckPrices();
  // Stops at ship 0; there is no wrap to the other end.
  if (selectIndex > 0) {
    showModel(false);
    --selectIndex;
    showModel(true);
  }
  SelectOverload(selectIndex);
  write(world().settings(), keys::SelectedShip, selectIndex);
}

void CharacterSelection::SelectOverload(std::int32_t i) {
  auto setButtons = [this](bool forSale) {
    if (BuyButton) BuyButton->interactable = forSale;
    if (btn) btn->interactable = !forSale;
  };
  auto say = [this](std::string words) {
    if (priceText) priceText->text = std::move(words);
  };
  // Handled before the price lookup, which has no field for these two ships.
  if (i == 0 || i == 1) {
    say("Free");
    setButtons(false);
    return;
  }
  const std::int32_t* price = priceOf(i);
  // Any other number leaves the text and buttons as they were.
  if (!price) return;
  if (*price < kBoughtBelow) {
    say("Bought");
    setButtons(false);
  } else {
    // Each ship shows its own price: the one Buy charges and the "Bought" test reads. Showing
    // another ship's price would promise a cost the purchase then does not take.
    say(std::to_string(*price));
    setButtons(true);
  }
}

void CharacterSelection::Buy() {
  vx::SettingsStore& store = world().settings();
  std::int32_t balance = read(store, keys::maxScore);
  // The non-null price also proves the index is 2 to 7, which keeps the store index below within 0
  // to 5. With 7000 stars and ship 4 at 6000, the purchase leaves 1000.
  if (std::int32_t* price = priceOf(selectIndex); price && balance > *price) {
    // Copied before the field is cleared, as price points at that very field and the balance would
    // otherwise lose nothing.
    const std::int32_t cost = *price;
    *price = 0;
    write(store, keys::shipPrices[static_cast<std::size_t>(selectIndex - 2)], 0);
    if (btn) btn->interactable = true;
    balance -= cost;
  }
  write(store, keys::maxScore, balance);
  // Redraws from the cleared field, so a purchase turns the price into "Bought" and disables the
  // buy button.
  SelectOverload(selectIndex);
}

void CharacterSelection::describe(vx::TypeBuilder<CharacterSelection>& t) {
  t.name("CharacterSelection")
      .field("models", &CharacterSelection::models)
      .field("selectIndex", &CharacterSelection::selectIndex)
      .field("btn", &CharacterSelection::btn)
      .field("BuyButton", &CharacterSelection::BuyButton)
      .field("priceText", &CharacterSelection::priceText)
      .field("price0", &CharacterSelection::price0)
      .field("price1", &CharacterSelection::price1)
      .field("price2", &CharacterSelection::price2)
      .field("price3", &CharacterSelection::price3)
      .field("price4", &CharacterSelection::price4)
      .field("price5", &CharacterSelection::price5)
      .op("Left", &CharacterSelection::Left)
      .op("Right", &CharacterSelection::Right)
      .op("Buy", &CharacterSelection::Buy)
      .op("CheckPrices", &CharacterSelection::CheckPrices)
      .op("SelectOverload", &CharacterSelection::SelectOverload);
}

}  // namespace game
