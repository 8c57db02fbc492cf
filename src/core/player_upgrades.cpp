// The upgrades screen as the ship prepares it: the price and level bar of the laser cooldown and
// of each power-up duration, and the buttons of items already at their top level.
#include <string>

#include "core/player.h"
#include "interface/progress_keys.h"
#include "platform/world.h"

namespace game {

namespace {
constexpr std::int32_t kTopDuration = 26;
constexpr float kTopCoolDown = 0.19f;
}  // namespace

vx::Text* Player::priceLabel(std::size_t index) const {
  return index < Price.size() ? Price[index].get() : nullptr;
}
vx::Image* Player::upgradeBar(std::size_t index) const {
  return index < UpgradeImages.size() ? UpgradeImages[index].get() : nullptr;
}
vx::Button* Player::upgradeButton(std::size_t index) const {
  return index < UpgradeButtons.size() ? UpgradeButtons[index].get() : nullptr;
}

std::int32_t Player::CoolDownTimeCheck() {
  const float d = read(world().settings(), keys::CoolDownDuration);
  auto setBar = [this](float fill) {
    if (vx::Image* bar = upgradeBar(0)) bar->fillAmount = fill;
  };
  // The stored levels are the same float constants the purchase writes, so == holds.
  if (d == 0.25f) {
    priceOfCoolDownUpgrade = 500;
    setBar(0);
  } else if (d == 0.23f) {
    priceOfCoolDownUpgrade = 2500;
    setBar(0.28f);
  } else if (d == 0.215f) {
    priceOfCoolDownUpgrade = 5000;
    setBar(0.5f);
  } else if (d == 0.2f) {
    priceOfCoolDownUpgrade = 10000;
    setBar(0.71f);
  } else if (d == kTopCoolDown) {
    setBar(1);
  }
  if (d == kTopCoolDown) {
    if (vx::Text* label = priceLabel(0)) label->text = "MAX";
  }
  return priceOfCoolDownUpgrade;
}

std::int32_t Player::priceAndImage(std::int32_t hypt, std::int32_t sno) {
  const auto index = static_cast<std::size_t>(sno);
  auto setBar = [&](float fill) {
    if (vx::Image* bar = upgradeBar(index)) bar->fillAmount = fill;
  };
  switch (hypt) {
    case 10:
      price = 500, setBar(0);
      break;
    case 14:
      price = 2500, setBar(0.28f);
      break;
    case 18:
      price = 5000, setBar(0.5f);
      break;
    case 22:
      price = 10000, setBar(0.74f);
      break;
    case kTopDuration:
      setBar(1);
      break;
    default:
      break;
  }
  if (vx::Text* label = priceLabel(index)) {
    label->text = hypt == kTopDuration ? "MAX" : std::to_string(price);
  }
  return price;
}

void Player::CheckAllForUpgrades() {
  CoolDownTimeCheck();
  const vx::SettingsStore& store = world().settings();
  priceAndImage(read(store, keys::HyperVelocityTime), 1);
  priceAndImage(read(store, keys::MagnetTime), 2);
  priceAndImage(read(store, keys::SlowDownTime), 3);
  if (vx::Text* label = priceLabel(0)) {
    label->text = read(store, keys::CoolDownDuration) == kTopCoolDown
                      ? "MAX"
                      : std::to_string(priceOfCoolDownUpgrade);
  }
  StopInteractionWithButtons();
}

void Player::StopInteractionWithButtons() {
  const vx::SettingsStore& store = world().settings();
  auto lock = [this](std::size_t index) {
    if (vx::Button* button = upgradeButton(index)) button->interactable = false;
  };
  if (read(store, keys::CoolDownDuration) == kTopCoolDown) lock(0);
  if (read(store, keys::HyperVelocityTime) == kTopDuration) lock(1);
  if (read(store, keys::MagnetTime) == kTopDuration) lock(2);
  if (read(store, keys::SlowDownTime) == kTopDuration) lock(3);
}

}  // namespace game
