// The ship selection screen: steps through the ship models, shows whether the shown ship is free,
// bought or for sale, buys it for stars and remembers the chosen one.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/behaviour.h"
#include "platform/widgets.h"

namespace game {

class CharacterSelection : public vx::Behaviour<CharacterSelection> {
 public:
  std::vector<vx::Ref<vx::Object>> models;  // the ship models: this object's children, in order
  std::int32_t selectIndex = 0;             // the ship shown and chosen ("SelectedShip")
  vx::Ref<vx::Button> btn;                  // (scene) accepts the shown ship
  vx::Ref<vx::Button> BuyButton;            // (scene) buys the shown ship
  vx::Ref<vx::Text> priceText;              // (scene) "Free", "Bought" or the price
  // Prices of ships 2 to 7, mirrored from the store by CheckPrices; below 2 means bought. Until
  // the first CheckPrices they hold the scene's values, which need not match the store's.
  std::int32_t price0 = 10000;
  std::int32_t price1 = 15000;
  std::int32_t price2 = 6000;
  std::int32_t price3 = 8000;
  std::int32_t price4 = 500000;
  std::int32_t price5 = 100000;

  // Left steps to the next ship, Right to the previous one.
  void Left();
  void Right();
  void Buy();
  void CheckPrices();
  void SelectOverload(std::int32_t i);
  // The price field of ship i (2 to 7), or nullptr for any other ship.
  std::int32_t* priceOf(std::int32_t i);

  void start() override;
  void lateUpdate() override;
  static void describe(vx::TypeBuilder<CharacterSelection>& t);

 private:
  void showModel(bool shown);
};

}  // namespace game
