// The ship's upgrade purchases: what each level costs, what it stores, the bar and label it
// leaves, and the refusals (too few stars, already at the top).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/ship_fixture.h"
#include "interface/progress_keys.h"

namespace game::testing {
namespace {

// Gives the ship five upgrade rows and short helpers to press a row's button and read back its
// stars, label, bar and lock. Item 0 is the cool-down, items 1 to 4 are the durations.
class UpgradesPurchase : public ShipFixture {
 protected:
  UpgradesPurchase() {
    // The ship finds a row's bar, label and button by the same index in three lists, so they have
    // to be filled in step and in item order.
    for (int item = 0; item < 5; ++item) {
      const std::string row = "Row" + std::to_string(item);
      player->UpgradeImages.emplace_back(world.create(row + "Bar").add<vx::Image>());
      player->Price.emplace_back(world.create(row + "Price").add<vx::Text>());
      player->UpgradeButtons.emplace_back(world.create(row + "Button").add<vx::Button>());
    }
    step();  // the ship's set-up, and its sounds' source
  }

  vx::SettingsStore& store() { return world.settings(); }
  std::int32_t stars() { return read(store(), keys::maxScore); }
  void setStars(std::int32_t stars) { write(store(), keys::maxScore, stars); }
  std::string label(int item) { return player->Price[static_cast<std::size_t>(item)]->text; }
  float bar(int item) { return player->UpgradeImages[static_cast<std::size_t>(item)]->fillAmount; }
  bool buyable(int item) {
    return player->UpgradeButtons[static_cast<std::size_t>(item)]->interactable;
  }
  // The cool-down has a purchase method of its own; the other four share one and are told apart by
  // the number passed in.
  void buy(int item) {
    if (item == 0) {
      player->UpgradeCoolDown();
    } else {
      player->multipleUpgrades(item);
    }
  }
};

// Listed in item order without the cool-down, so item n has its key at n - 1.
const IntKey kDurationKeys[] = {keys::HyperVelocityTime, keys::MagnetTime, keys::SlowDownTime,
                                keys::ShieldTimer};

TEST_F(UpgradesPurchase, WithNoStarsEveryPurchaseIsRefusedAndNothingIsStored) {
  for (int item = 0; item < 5; ++item) {
    buy(item);
    EXPECT_EQ(label(item), "Not Enouh Stars") << "item " << item;
  }
  EXPECT_EQ(stars(), 0);
  // Asks for the key itself, because reading a missing key yields a starting value and would not
  // show whether a refusal had written one.
  EXPECT_FALSE(store().hasKey("CoolDownDuration"));
  for (const IntKey& key : kDurationKeys) EXPECT_FALSE(store().hasKey(key.name));
  EXPECT_EQ(soundsPlayed("star"), 0);
}

// The price must be exceeded, not just met: 500 stars are refused, 501 are accepted and leave 1.
// No level is stored beforehand, so this also covers a new player, who starts from 0.25 and 10.
TEST_F(UpgradesPurchase, AFirstPurchaseNeedsMoreThanFiveHundredStars) {
  for (int item = 0; item < 5; ++item) {
    SCOPED_TRACE("item " + std::to_string(item));
    setStars(500);
    buy(item);
    EXPECT_EQ(stars(), 500);
    EXPECT_EQ(label(item), "Not Enouh Stars");

    setStars(501);
    buy(item);
    EXPECT_EQ(stars(), 1);
    EXPECT_EQ(label(item), "2500");
    EXPECT_FLOAT_EQ(bar(item), 0.28f);
  }
  EXPECT_EQ(read(store(), keys::CoolDownDuration), 0.23f);
  for (const IntKey& key : kDurationKeys) EXPECT_EQ(read(store(), key), 14);
  // One sound for each of the five successes; the five refusals before them stay silent.
  EXPECT_EQ(soundsPlayed("star"), 5);
}

// Walks all four durations through 10, 14, 18, 22 and 26. The level is written before each
// purchase, so a row does not depend on the one before it, and the 7 spare stars show that exactly
// the price is taken.
TEST_F(UpgradesPurchase, EachDurationLevelCostsItsPriceAndStepsFourSeconds) {
  struct Step {
    std::int32_t from;
    std::int32_t price;
    std::int32_t to;
    float fill;
    std::string next;
  };
  const Step steps[] = {{10, 500, 14, 0.28f, "2500"},
                        {14, 2500, 18, 0.5f, "5000"},
                        {18, 5000, 22, 0.74f, "10000"},
                        {22, 10000, 26, 1.0f, "MAX"}};
  for (int item = 1; item <= 4; ++item) {
    const IntKey& key = kDurationKeys[item - 1];
    for (const Step& step : steps) {
      SCOPED_TRACE(std::string(key.name) + " from " + std::to_string(step.from));
      write(store(), key, step.from);
      setStars(step.price + 7);
      buy(item);
      EXPECT_EQ(stars(), 7);
      EXPECT_EQ(read(store(), key), step.to);
      EXPECT_FLOAT_EQ(bar(item), step.fill);
      EXPECT_EQ(label(item), step.next);
      EXPECT_EQ(buyable(item), step.to != 26);
    }
  }
}

// The purchases run on from each other here: 18001 stars fall to 17501, 15001, 10001 and 1. The
// odd star is needed because the last purchase must find more than 10000.
TEST_F(UpgradesPurchase, FourDurationPurchasesCostEighteenThousandStarsAndReachTheTop) {
  setStars(18001);
  for (int i = 0; i < 4; ++i) buy(2);
  EXPECT_EQ(stars(), 1);
  EXPECT_EQ(read(store(), keys::MagnetTime), 26);
  EXPECT_EQ(label(2), "MAX");
  EXPECT_FALSE(buyable(2));

  // A fifth press (say through the console) buys nothing.
  setStars(50000);
  // The fourth purchase locked the button, so it is opened by hand; the refused press has to lock
  // it again.
  player->UpgradeButtons[2]->interactable = true;
  buy(2);
  EXPECT_EQ(stars(), 50000);
  EXPECT_EQ(read(store(), keys::MagnetTime), 26);
  EXPECT_EQ(label(2), "MAX");
  EXPECT_FALSE(buyable(2));
}

TEST_F(UpgradesPurchase, TheMagnetAtEighteenSecondsCostsFiveThousandAndStoresTwentyTwo) {
  write(store(), keys::MagnetTime, 18);
  setStars(5000);
  buy(2);
  EXPECT_EQ(read(store(), keys::MagnetTime), 18);
  EXPECT_EQ(label(2), "Not Enouh Stars");
  setStars(5001);
  buy(2);
  EXPECT_EQ(stars(), 1);
  EXPECT_EQ(read(store(), keys::MagnetTime), 22);
}

// The cool-down gets shorter as it improves, in uneven steps: 0.25, 0.23, 0.215, 0.2, 0.19. Each
// level is first tried with exactly its price, which must change nothing, then with one star more.
TEST_F(UpgradesPurchase, EachCoolDownLevelCostsItsPriceAndStoresTheNextLevelExactly) {
  struct Step {
    float from;
    std::int32_t price;
    float to;
    float fill;
    std::string next;
  };
  const Step steps[] = {{0.25f, 500, 0.23f, 0.28f, "2500"},
                        {0.23f, 2500, 0.215f, 0.5f, "5000"},
                        {0.215f, 5000, 0.2f, 0.74f, "10000"},
                        {0.2f, 10000, 0.19f, 1.0f, "MAX"}};
  for (const Step& step : steps) {
    SCOPED_TRACE("from " + std::to_string(step.from));
    write(store(), keys::CoolDownDuration, step.from);
    setStars(step.price);
    buy(0);
    EXPECT_EQ(read(store(), keys::CoolDownDuration), step.from);
    EXPECT_EQ(label(0), "Not Enouh Stars");

    setStars(step.price + 1);
    buy(0);
    EXPECT_EQ(stars(), 1);
    // Compared exactly, not with a float tolerance, since the value stored here is the very one
    // the next row starts from.
    EXPECT_EQ(read(store(), keys::CoolDownDuration), step.to);
    EXPECT_FLOAT_EQ(bar(0), step.fill);
    EXPECT_EQ(label(0), step.next);
    EXPECT_EQ(buyable(0), step.to != 0.19f);
  }
}

// At level 0.2 the bar shows 0.71 when filled by CheckAllForUpgrades but 0.74 when a purchase has
// just reached that level. The label does not differ, so the two fill values have to be kept
// apart.
TEST_F(UpgradesPurchase, TheCoolDownBarReadsDifferentlyAtTheSameLevelOpenedAndJustBought) {
  write(store(), keys::CoolDownDuration, 0.2f);
  player->CheckAllForUpgrades();
  EXPECT_FLOAT_EQ(bar(0), 0.71f);
  EXPECT_EQ(label(0), "10000");

  write(store(), keys::CoolDownDuration, 0.215f);
  setStars(6000);
  buy(0);
  EXPECT_FLOAT_EQ(bar(0), 0.74f);
}

// Items 0 and 4 stand for the two purchase methods. With 99999 stars in hand, only the level can
// be the reason that nothing is spent and no sound plays.
TEST_F(UpgradesPurchase, AtTheTopAPurchaseOnlyShowsMaxAndLocksTheButton) {
  write(store(), keys::CoolDownDuration, 0.19f);
  write(store(), keys::ShieldTimer, 26);
  setStars(99999);
  buy(0);
  buy(4);
  EXPECT_EQ(stars(), 99999);
  for (const int item : {0, 4}) {
    EXPECT_EQ(label(item), "MAX");
    EXPECT_FALSE(buyable(item));
  }
  EXPECT_EQ(soundsPlayed("star"), 0);
}

// The refusal text takes the place of the price in the label, and a later success overwrites it
// with the price of the next level, 2500 after the first.
TEST_F(UpgradesPurchase, ARefusalLeavesItsWordsUntilThePurchaseSucceeds) {
  setStars(100);
  buy(3);
  EXPECT_EQ(label(3), "Not Enouh Stars");
  setStars(600);
  buy(3);
  EXPECT_EQ(label(3), "2500");
  EXPECT_EQ(read(store(), keys::SlowDownTime), 14);
}

}  // namespace
}  // namespace game::testing
