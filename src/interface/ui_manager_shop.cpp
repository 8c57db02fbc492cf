// The upgrades screen's purchases of bombs and kryptonites, paid in stars.
#include "interface/ui_manager.h"

namespace game {

void UIManager::BuyBomb() {}
void UIManager::BuyKryptonite() {}
void UIManager::UpgradesButtonSelected(bool) {}

void UIManager::describeShop(vx::TypeBuilder<UIManager>&) {}

}  // namespace game
