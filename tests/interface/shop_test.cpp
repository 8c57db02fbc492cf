// The upgrades screen as the interface runs it: buying bombs and kryptonites for stars, and
// opening and closing the screen with its counts and upgrade rows prepared.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "content/interface_content.h"
#include "core/player.h"
#include "interface/lasting_store.h"
#include "interface/progress_keys.h"
#include "interface/ui_manager.h"
#include "platform/object.h"
#include "platform/widgets.h"
#include "platform/world.h"

namespace game {
namespace {

// The interface manager with the upgrades screen's widgets, and a ship to play its sounds and
// prepare its rows.
class Shop {
 public:
  // Builds just enough of a scene for the manager to run. The tags and widgets are in place before
  // the first frame, and by the time the constructor returns the manager has taken the stored
  // kryptonites into its lives. Passing in a store lets one Shop see what an earlier one saved.
  explicit Shop(std::unique_ptr<vx::SettingsStore> store = {})
      : world(vx::WorldOptions{.seed = 1, .settings = std::move(store)}) {
    vx::Object& ship = world.create("Player");
    ship.setTag("Player");
    addShipAudio(ship);
    player = &ship.add<Player>();
    // The ship's own controller stays off, but the manager can still use it to play sounds and to
    // prepare the upgrade rows.
    player->setEnabled(false);
    // The bar, the price and the button of one item share an index across the three lists, so all
    // three must grow together.
    for (int item = 0; item < 5; ++item) {
      player->UpgradeImages.emplace_back(world.create("Bar").add<vx::Image>());
      player->Price.emplace_back(world.create("Price").add<vx::Text>());
      player->UpgradeButtons.emplace_back(world.create("Button").add<vx::Button>());
    }
    vx::Object& manager = world.create("UIManager");
    manager.setTag("ManagerUI");
    ui = &manager.add<UIManager>();
    // The order matters: the kryptonite count is entry 0 and the bomb count entry 1, as the two
    // text helpers below read them.
    ui->kaboomTxt = {world.create("Kryptonites").add<vx::Text>(),
                     world.create("Bombs").add<vx::Text>()};
    // Both panels start hidden, so a test that finds them shown knows that opening the screen did
    // it.
    screen = &world.create("Upgradestransform");
    screen->setActive(false);
    ui->Upgradestransform = *screen;
    scores = &world.create("ScorePanels");
    scores->setActive(false);
    ui->ScorePanels = *scores;
    world.frame(1.0f / 60);
  }

  std::int32_t stars() { return read(world.settings(), keys::maxScore); }
  void setStars(std::int32_t stars) { write(world.settings(), keys::maxScore, stars); }
  std::string kryptonitesText() { return ui->kaboomTxt[0]->text; }
  std::string bombsText() { return ui->kaboomTxt[1]->text; }
  // Each purchase that goes through plays the "star" clip once, so this count also tells how many
  // were accepted.
  int starSounds() {
    int count = 0;
    for (const vx::SoundEvent& event : world.sound().history()) count += event.clip == "star";
    return count;
  }

  vx::World world;
  Player* player = nullptr;
  UIManager* ui = nullptr;
  vx::Object* screen = nullptr;
  vx::Object* scores = nullptr;
};

// The price is 200, but a player needs more than that: exactly 200 is refused and 201 is accepted.
// The "before" texts show that a refusal leaves the counts undrawn, and the missing key shows that
// it stores nothing.
TEST(Shop, TwoHundredStarsBuyNeitherABombNorKryptonites) {
  Shop shop;
  shop.setStars(200);
  shop.ui->kaboomTxt[0]->text = "before";
  shop.ui->kaboomTxt[1]->text = "before";
  shop.ui->BuyBomb();
  shop.ui->BuyKryptonite();
  EXPECT_EQ(shop.stars(), 200);
  EXPECT_EQ(read(shop.world.settings(), keys::NoOfBombs), 0);
  EXPECT_EQ(shop.ui->lives, 0);
  EXPECT_FALSE(shop.world.settings().hasKey("Lives"));
  EXPECT_EQ(shop.kryptonitesText(), "before");
  EXPECT_EQ(shop.bombsText(), "before");
  EXPECT_EQ(shop.starSounds(), 0);
}

TEST(Shop, ABombCostsTwoHundredStarsAndAddsToTheBombsOwned) {
  Shop shop;
  write(shop.world.settings(), keys::NoOfBombs, 3);
  // The smallest sum that buys: 201 less 200 leaves 1, and the 3 bombs owned become 4.
  shop.setStars(201);
  shop.ui->BuyBomb();
  EXPECT_EQ(shop.stars(), 1);
  EXPECT_EQ(read(shop.world.settings(), keys::NoOfBombs), 4);
  EXPECT_EQ(shop.bombsText(), "x 4");
  EXPECT_EQ(shop.starSounds(), 1);
  // One star left: the next is refused.
  shop.ui->BuyBomb();
  EXPECT_EQ(read(shop.world.settings(), keys::NoOfBombs), 4);
}

// Each purchase takes 200 stars and adds 2 to the manager's own count, then stores the total. From
// 401 stars and 5 kryptonites that gives 201 and 7, then 1 and 9. The second purchase goes through
// because 201 is still above the price.
TEST(Shop, TwoHundredStarsBuyTwoKryptonitesAtOnce) {
  Shop shop;
  shop.ui->lives = 5;
  shop.setStars(401);
  shop.ui->BuyKryptonite();
  EXPECT_EQ(shop.stars(), 201);
  EXPECT_EQ(shop.ui->lives, 7);
  EXPECT_EQ(read(shop.world.settings(), keys::Lives), 7);
  EXPECT_EQ(shop.kryptonitesText(), "x 7");
  shop.ui->BuyKryptonite();
  EXPECT_EQ(shop.stars(), 1);
  EXPECT_EQ(shop.kryptonitesText(), "x 9");
  EXPECT_EQ(shop.starSounds(), 2);
}

// The medium outlives both shops, and the inner scope ends the first before the second opens the
// store. Nothing but the saved settings links them: 1000 less 200 leaves 800 stars, and the 2
// kryptonites come back as lives.
TEST(Shop, BoughtKryptonitesAreThereWhenTheApplicationStartsAgain) {
  testing::LastingStore medium;
  {
    Shop first(medium.open());
    first.setStars(1000);
    first.ui->BuyKryptonite();
  }
  Shop second(medium.open());
  EXPECT_EQ(second.ui->lives, 2);
  EXPECT_EQ(second.stars(), 800);
}

// The stored upgrade values are written before the screen opens, because opening is what works out
// each row's price and bar. A row with nothing stored is prepared too, as the first price shows.
TEST(Shop, OpeningTheScreenShowsItWithTheCountsOwnedAndEveryRowPrepared) {
  Shop shop;
  shop.ui->lives = 6;
  write(shop.world.settings(), keys::NoOfBombs, 2);
  write(shop.world.settings(), keys::MagnetTime, 22);
  write(shop.world.settings(), keys::ShieldTimer, 18);
  shop.ui->UpgradesButtonSelected(true);
  EXPECT_TRUE(shop.screen->activeSelf());
  EXPECT_TRUE(shop.scores->activeSelf());
  EXPECT_EQ(shop.kryptonitesText(), "x 6");
  EXPECT_EQ(shop.bombsText(), "x 2");
  EXPECT_EQ(shop.player->Price[0]->text, "500");
  EXPECT_EQ(shop.player->Price[2]->text, "10000");
  EXPECT_FLOAT_EQ(shop.player->UpgradeImages[2]->fillAmount, 0.74f);
  EXPECT_EQ(shop.player->Price[4]->text, "5000");
  EXPECT_FLOAT_EQ(shop.player->UpgradeImages[4]->fillAmount, 0.5f);
}

TEST(Shop, ClosingTheScreenHidesOnlyTheScreen) {
  Shop shop;
  shop.ui->UpgradesButtonSelected(true);
  shop.ui->UpgradesButtonSelected(false);
  EXPECT_FALSE(shop.screen->activeSelf());
  // Opening switches both panels on, but closing touches only the upgrades screen, so the score
  // panels stay up.
  EXPECT_TRUE(shop.scores->activeSelf());
}

TEST(Shop, TheScreensButtonsReachThePurchasesByName) {
  Shop shop;
  shop.setStars(1000);
  vx::Button& bomb = shop.world.create("BuyBomb").add<vx::Button>();
  bomb.bind(*shop.ui, "BuyBomb");
  vx::Button& close = shop.world.create("Close").add<vx::Button>();
  // The argument is fixed when the button is bound, so this click calls the method with false and
  // closes the screen.
  close.bind(*shop.ui, "UpgradesButtonSelected", {false});
  shop.ui->UpgradesButtonSelected(true);
  bomb.click();
  close.click();
  EXPECT_EQ(shop.stars(), 800);
  EXPECT_FALSE(shop.screen->activeSelf());
}

}  // namespace
}  // namespace game
