// The upgrades screen's purchase buttons, passing each press to the ship.
#include "content/upgrade_purchase.h"

#include "core/player.h"

namespace game {

void UpgradePurchase::Buy() {
  Player* player = ship.get();
  if (!player) return;
  if (item == 0) {
    player->UpgradeCoolDown();
  } else {
    player->multipleUpgrades(item);
  }
}

void UpgradePurchase::describe(vx::TypeBuilder<UpgradePurchase>& t) {
  t.name("UpgradePurchase")
      .field("ship", &UpgradePurchase::ship)
      .field("item", &UpgradePurchase::item)
      .op("Buy", &UpgradePurchase::Buy);
}

}  // namespace game
