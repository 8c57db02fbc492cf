// The upgrades screen as the interface runs it: opening and closing it, and the purchases of
// bombs and kryptonites, paid in stars.
#include <string>

#include "core/player.h"
#include "interface/ui_manager.h"
#include "platform/object.h"
#include "platform/saturating.h"
#include "platform/world.h"
#include "presentation/audio_script.h"

namespace game {

namespace {
constexpr std::int32_t kBombPrice = 200;
constexpr std::int32_t kKryptonitePrice = 200;  // for two
constexpr std::int32_t kKryptonitesPerPurchase = 2;
constexpr std::size_t kKryptoniteText = 0;
constexpr std::size_t kBombText = 1;

void showCount(const std::vector<vx::Ref<vx::Text>>& texts, std::size_t index, std::int32_t count) {
  if (index < texts.size() && texts[index]) texts[index]->text = "x " + std::to_string(count);
}
}  // namespace

void UIManager::BuyBomb() {
  vx::SettingsStore& store = world().settings();
  const std::int32_t stars = read(store, keys::maxScore);
  if (stars <= kBombPrice) return;
  write(store, keys::maxScore, stars - kBombPrice);
  const std::int32_t bombs = read(store, keys::NoOfBombs) + 1;
  write(store, keys::NoOfBombs, bombs);
  if (AudioScript* sound = audio()) sound->StarShot();
  showCount(kaboomTxt, kBombText, bombs);
}

void UIManager::BuyKryptonite() {
  vx::SettingsStore& store = world().settings();
  const std::int32_t stars = read(store, keys::maxScore);
  if (stars <= kKryptonitePrice) return;
  write(store, keys::maxScore, stars - kKryptonitePrice);
  lives = vx::saturatingAdd(lives, kKryptonitesPerPurchase);
  write(store, keys::Lives, lives);
  if (AudioScript* sound = audio()) sound->StarShot();
  showCount(kaboomTxt, kKryptoniteText, lives);
}

void UIManager::UpgradesButtonSelected(bool clicked) {
  if (clicked) {
    if (Player* player = ship()) {
      player->CheckAllForUpgrades();
      // The ship's preparation leaves the shield row as it was; without this it would show the
      // scene's first price whatever level the shield has reached.
      player->priceAndImage(read(world().settings(), keys::ShieldTimer), 4);
    }
    showCount(kaboomTxt, kKryptoniteText, lives);
    showCount(kaboomTxt, kBombText, read(world().settings(), keys::NoOfBombs));
    if (AudioScript* sound = audio()) sound->MissileAdd();
    if (ScorePanels) ScorePanels->setActive(true);
    if (Upgradestransform) Upgradestransform->setActive(true);
  } else {
    if (AudioScript* sound = audio()) sound->MissileAdd();
    if (Upgradestransform) Upgradestransform->setActive(false);
  }
}

void UIManager::describeShop(vx::TypeBuilder<UIManager>& t) {
  t.field("kaboomTxt", &UIManager::kaboomTxt)
      .field("Upgradestransform", &UIManager::Upgradestransform)
      .op("BuyBomb", &UIManager::BuyBomb)
      .op("BuyKryptonite", &UIManager::BuyKryptonite)
      .op("UpgradesButtonSelected", &UIManager::UpgradesButtonSelected);
}

}  // namespace game
