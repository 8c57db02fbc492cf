#include "content/refusals_content.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "content/press_refusal.h"
#include "content/refused_look.h"
#include "content/widget_kit.h"
#include "core/player.h"
#include "interface/character_selection.h"
#include "interface/ui_manager.h"
#include "platform/object.h"
#include "platform/widgets.h"
#include "platform/world.h"

namespace game {

namespace {

// What the store's bombs and kryptonites cost.
constexpr std::int32_t kStorePrice = 200;

RefusalNote& buildNote(vx::World& world) {
  // A root of its own, made last, so it is drawn over every screen.
  vx::Object& note = world.create("RefusalNote");
  auto& rect = note.add<vx::UiRect>();
  rect.size = {640, 76};
  kit::backdrop(note, vx::Color::fromBytes(60, 10, 16, 235));
  auto& says = note.add<RefusalNote>();
  says.text = kit::childText(world, "Text", note, "", 36, vx::Color::fromBytes(255, 200, 190));
  note.setActive(false);
  return says;
}

// Returns the new refusal so that the caller can add a price, or null when there is no object or
// it has no Button. That lets callers pass the result of a lookup straight in.
PressRefusal* refuse(vx::Object* button, RefusalNote& note, std::string lockedText) {
  if (!button || !button->get<vx::Button>()) return nullptr;
  auto& refusal = button->add<PressRefusal>();
  refusal.note = note;
  refusal.lockedText = std::move(lockedText);
  return &refusal;
}

// A purchase the stars may not cover says so, and looks it.
void refusePurchase(vx::Object* button, RefusalNote& note, std::int32_t price) {
  if (PressRefusal* refusal = refuse(button, note, "")) {
    refusal->price = [price] { return price; };
    button->add<RefusedLook>();
  }
}

// Goes through the world's whole object list by component, so the selection is found whatever its
// object is called; the first match wins.
CharacterSelection* shipSelection(const vx::World& world) {
  for (vx::Object* object : world.objects()) {
    if (auto* selection = object->get<CharacterSelection>()) return selection;
  }
  return nullptr;
}

vx::Object* childOf(const vx::World& world, std::string_view parent, std::string_view child) {
  vx::Object* holder = kit::anyNamed(world, parent);
  return holder ? holder->findChild(child) : nullptr;
}

}  // namespace

void buildPressRefusals(vx::World& world) {
  RefusalNote& note = buildNote(world);
  vx::Object* managerObject = kit::anyNamed(world, "UIManager");
  if (UIManager* ui = managerObject ? managerObject->get<UIManager>() : nullptr) {
    for (const vx::Ref<vx::Button>& galaxy : ui->Level_Buttons) {
      if (galaxy) refuse(&galaxy->object(), note, "Clear the galaxy before it");
    }
  }
  refuse(kit::anyNamed(world, "UpgradesButton"), note, "Clear a galaxy to open the shop");
  // The upgrades' BUY look faded while a press would buy nothing: at the top level, or when the
  // stars do not cover the next level (which the row's price then says, so the note does not).
  vx::Object* shipObject = world.findWithTag("Player");
  if (Player* ship = shipObject ? shipObject->get<Player>() : nullptr) {
    for (std::size_t item = 0; item < ship->UpgradeButtons.size(); ++item) {
      vx::Button* buy = ship->UpgradeButtons[item].get();
      PressRefusal* refusal =
          buy ? refuse(&buy->object(), note, "Already at the top level") : nullptr;
      if (!refusal) continue;
      const vx::Ref<Player> owner(*ship);
      refusal->price = [owner, item] { return owner ? owner->nextUpgradePrice(item) : 0; };
      refusal->soldOut = [owner, item] { return owner && owner->upgradeAtTop(item); };
      refusal->notesPoor = false;
      buy->object().add<RefusedLook>();
    }
  }
  refusePurchase(childOf(world, "KryptoniteTile", "Buy"), note, kStorePrice);
  refusePurchase(childOf(world, "BombTile", "Buy"), note, kStorePrice);
  refusePurchase(kit::anyNamed(world, "BuyKryptonite"), note, kStorePrice);

  // The ship selection screen waits hidden.
  if (CharacterSelection* selection = shipSelection(world)) {
    // The hangar's buttons also look it while they would refuse: a free or owned ship's BUY, an
    // unaffordable ship's BUY and a ship not owned's SELECT.
    if (selection->btn && refuse(&selection->btn->object(), note, "Buy this ship first"))
      selection->btn->object().add<RefusedLook>();
    if (selection->BuyButton) {
      if (PressRefusal* refusal = refuse(&selection->BuyButton->object(), note, "Already yours")) {
        refusal->price = [selection] {
          const std::int32_t* price = selection->priceOf(selection->selectIndex);
          return price ? *price : 0;
        };
        selection->BuyButton->object().add<RefusedLook>();
      }
    }
  }
}

}  // namespace game
