#include "content/refusals_content.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "content/press_refusal.h"
#include "content/widget_kit.h"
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

PressRefusal* refuse(vx::Object* button, RefusalNote& note, std::string lockedText) {
  if (!button || !button->get<vx::Button>()) return nullptr;
  auto& refusal = button->add<PressRefusal>();
  refusal.note = note;
  refusal.lockedText = std::move(lockedText);
  return &refusal;
}

void refusePurchase(vx::Object* button, RefusalNote& note, std::int32_t price) {
  if (PressRefusal* refusal = refuse(button, note, "")) {
    refusal->price = [price] { return price; };
  }
}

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
  for (vx::Object* object : world.objects()) {
    if (object->name() == "Upgrade") refuse(object, note, "Already at the top level");
  }
  refusePurchase(childOf(world, "KryptoniteTile", "Buy"), note, kStorePrice);
  refusePurchase(childOf(world, "BombTile", "Buy"), note, kStorePrice);
  refusePurchase(kit::anyNamed(world, "BuyKryptonite"), note, kStorePrice);

  // The ship selection screen waits hidden.
  if (CharacterSelection* selection = shipSelection(world)) {
    if (selection->btn) refuse(&selection->btn->object(), note, "Buy this ship first");
    if (selection->BuyButton) {
      if (PressRefusal* refusal = refuse(&selection->BuyButton->object(), note, "Already yours")) {
        refusal->price = [selection] {
          const std::int32_t* price = selection->priceOf(selection->selectIndex);
          return price ? *price : 0;
        };
      }
    }
  }
}

}  // namespace game
