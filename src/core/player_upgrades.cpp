// The upgrades screen as the ship runs it: the price and level bar of the laser cooldown and of
// each power-up duration, the buttons of items at their top level, and the purchases themselves.
#include <string>

#include "core/player.h"
#include "interface/progress_keys.h"
#include "platform/world.h"
#include "presentation/audio_script.h"

namespace game {

namespace {
constexpr std::size_t kLastItem = 4;  // the shield's duration
constexpr std::int32_t kFirstDuration = 10;
constexpr std::int32_t kTopDuration = 26;
// This level is heat per shot, so lower is better. Leaving cooling aside, a cold laser stops after
// 4 shots at 0.25 (heat 1.0) and after 5 at 0.19 (heat 0.95).
constexpr float kTopCoolDown = 0.19f;
constexpr const char* kTooPoor = "Not Enouh Stars";

// One purchase step of an upgrade: the level it reaches, the bar it fills and the price of the
// step after it (0 when it reaches the top).
template <class Level>
struct Step {
  Level from;
  Level to;
  float fill;
  std::int32_t nextPrice;
};

// Each row starts at the level the row before it reaches. The first price, 500, is not in the
// table because no step leads to the starting level.
constexpr Step<float> kCoolDownSteps[] = {{0.25f, 0.23f, 0.28f, 2500},
                                          {0.23f, 0.215f, 0.5f, 5000},
                                          {0.215f, 0.2f, 0.74f, 10000},
                                          {0.2f, kTopCoolDown, 1, 0}};
// Duration steps are picked by the price just paid, which names the level bought from.
constexpr Step<std::int32_t> kDurationSteps[] = {{500, 14, 0.28f, 2500},
                                                 {2500, 18, 0.5f, 5000},
                                                 {5000, 22, 0.74f, 10000},
                                                 {10000, kTopDuration, 1, 0}};

// The number is also the item's index in the scene's labels, bars and buttons. Item 0, the laser
// cooldown, has no entry here because its level is a float under a key of its own.
const IntKey* durationKey(std::int32_t sno) {
  switch (sno) {
    case 1:
      return &keys::HyperVelocityTime;
    case 2:
      return &keys::MagnetTime;
    case 3:
      return &keys::SlowDownTime;
    case 4:
      return &keys::ShieldTimer;
    default:
      return nullptr;
  }
}
}  // namespace

// Gives nullptr both for an index past the scene's list and for an empty slot, so callers test the
// result before using it.
vx::Text* Player::priceLabel(std::size_t index) const {
  return index < Price.size() ? Price[index].get() : nullptr;
}
vx::Image* Player::upgradeBar(std::size_t index) const {
  return index < UpgradeImages.size() ? UpgradeImages[index].get() : nullptr;
}
vx::Button* Player::upgradeButton(std::size_t index) const {
  return index < UpgradeButtons.size() ? UpgradeButtons[index].get() : nullptr;
}

// The price is passed through the field `priceOfCoolDownUpgrade`. The top level leaves that field
// as it was, so a caller about to charge the price must rule out the top first, as UpgradeCoolDown
// does.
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

// `price` is shared by all the durations, and level 26 does not set it. The result then is
// whatever an earlier call left, so it means something only below the top.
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

// Works from the stored level alone and changes no field, label or bar. A stored 14 matches the
// row that reaches 14 and gives 2500. The starting level is reached by no row, hence its separate
// test.
std::int32_t Player::nextUpgradePrice(std::size_t item) const {
  const vx::SettingsStore& store = world().settings();
  constexpr std::int32_t kFirstPrice = 500;
  if (item == 0) {
    const float d = read(store, keys::CoolDownDuration);
    if (d == kCoolDownSteps[0].from) return kFirstPrice;
    for (const Step<float>& step : kCoolDownSteps) {
      if (d == step.to) return step.nextPrice;
    }
    return 0;
  }
  // The range is checked before the cast, because a very large index could otherwise narrow to a
  // valid item number.
  const IntKey* key = item <= kLastItem ? durationKey(static_cast<std::int32_t>(item)) : nullptr;
  if (!key) return 0;
  const std::int32_t level = read(store, *key);
  if (level == kFirstDuration) return kFirstPrice;
  for (const Step<std::int32_t>& step : kDurationSteps) {
    if (level == step.to) return step.nextPrice;
  }
  return 0;
}

bool Player::upgradeAtTop(std::size_t item) const {
  const vx::SettingsStore& store = world().settings();
  if (item == 0) return read(store, keys::CoolDownDuration) == kTopCoolDown;
  const IntKey* key = item <= kLastItem ? durationKey(static_cast<std::int32_t>(item)) : nullptr;
  return key && read(store, *key) == kTopDuration;
}

void Player::CheckAllForUpgrades() {
  // Must run before the label is written below, since it sets the price shown there.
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

// Only locks buttons; nothing here makes one pressable again.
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

// Stars are spent from the balance stored under `maxScore`, which must exceed the price: 2500
// stars do not buy a 2500 step. With 3000 at level 0.23, the balance becomes 500, the level 0.215,
// the bar 0.5 and the label 5000.
void Player::UpgradeCoolDown() {
  vx::SettingsStore& store = world().settings();
  const std::int32_t a = read(store, keys::maxScore);
  float d = read(store, keys::CoolDownDuration);
  vx::Text* label = priceLabel(0);
  vx::Button* button = upgradeButton(0);
  if (d == kTopCoolDown) {
    if (button) button->interactable = false;
    if (label) label->text = "MAX";
    return;
  }
  const std::int32_t b = CoolDownTimeCheck();
  if (b >= a) {
    if (label) label->text = kTooPoor;
    return;
  }
  write(store, keys::maxScore, a - b);
  for (const Step<float>& step : kCoolDownSteps) {
    if (d != step.from) continue;
    d = step.to;
    if (vx::Image* bar = upgradeBar(0)) bar->fillAmount = step.fill;
    if (step.nextPrice != 0) {
      if (label) label->text = std::to_string(step.nextPrice);
    } else {
      if (label) label->text = "MAX";
      if (button) button->interactable = false;
    }
    // Needed because `d` now equals the next row's `from`. Without it one payment would carry the
    // level through every remaining step to the top.
    break;
  }
  if (AudioScript* sound = audio()) sound->StarShot();
  // Only the stored level changes. The field `CoolDownDuration`, which the firing loop adds per
  // shot, is not touched here.
  write(store, keys::CoolDownDuration, d);
}

// With 6000 stars at level 18, the price is 5000, the balance drops to 1000 and the row for 5000
// stores level 22, fills the bar to 0.74 and shows 10000. A number without a duration key does
// nothing.
void Player::multipleUpgrades(std::int32_t sno) {
  const IntKey* key = durationKey(sno);
  if (!key) return;
  vx::SettingsStore& store = world().settings();
  const auto index = static_cast<std::size_t>(sno);
  vx::Text* label = priceLabel(index);
  vx::Button* button = upgradeButton(index);
  std::int32_t a = read(store, keys::maxScore);
  const std::int32_t hypt = read(store, *key);
  if (hypt == kTopDuration) {
    if (label) label->text = "MAX";
    if (button) button->interactable = false;
    return;
  }
  // Also redraws the bar and label for the current level; a purchase or the refusal text then
  // replaces what it wrote.
  const std::int32_t b = priceAndImage(hypt, sno);
  if (b < a) {
    a -= b;
    write(store, keys::maxScore, a);
    for (const Step<std::int32_t>& step : kDurationSteps) {
      if (b != step.from) continue;
      if (vx::Image* bar = upgradeBar(index)) bar->fillAmount = step.fill;
      write(store, *key, step.to);
      if (label) label->text = std::to_string(step.nextPrice);
      if (AudioScript* sound = audio()) sound->StarShot();
      // The last row's next price is 0, so the label has just been set to "0" and must be
      // overwritten.
      if (step.to == kTopDuration) {
        if (label) label->text = "MAX";
        if (button) button->interactable = false;
      }
      break;
    }
  } else if (label) {
    label->text = kTooPoor;
  }
  // By now `a` is the reduced balance after a purchase or the untouched one after a refusal, so
  // this stores the value already there.
  write(store, keys::maxScore, a);
}

}  // namespace game
