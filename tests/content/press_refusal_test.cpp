// Presses that do nothing say why: a locked galaxy or shop, a ship not owned yet, and purchases
// the stars do not cover; a press that goes through says nothing.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "content/refused_look.h"
#include "core/player.h"
#include "interface/progress_keys.h"
#include "platform/object.h"
#include "platform/widgets.h"
#include "support/game_fixture.h"
#include "support/scene_objects.h"

namespace game::testing {
namespace {

class PressRefusals : public GameFixture {
 protected:
  vx::Object& named(const std::string& name) { return vx::testing::named(world, name); }
  // What the note says, or nothing while it is hidden.
  std::string note() {
    vx::Object& shown = named("RefusalNote");
    if (!shown.activeInHierarchy()) return {};
    return shown.findChild("Text")->get<vx::Text>()->text;
  }
  void press(vx::Object& button) {
    vx::clickWidget(button);
    step();
  }
  std::int32_t stars() { return read(world.settings(), keys::maxScore); }
};

TEST_F(PressRefusals, ALockedGalaxySaysSoAndStartsNothingWhileAnOpenOneSaysNothing) {
  step();
  named("GalaxyMap").setActive(true);
  step();
  press(named("Galaxy: Andromeda"));
  EXPECT_EQ(note(), "Clear the galaxy before it");
  EXPECT_FALSE(named("ControlPanel").activeSelf());
  // It goes again by itself, a moment later.
  step(120);
  EXPECT_EQ(note(), "");
  press(named("Galaxy: Milky Way"));
  EXPECT_EQ(note(), "");
  EXPECT_TRUE(named("ControlPanel").activeSelf());
}

TEST_F(PressRefusals, TheShopSaysItIsLockedUntilAGalaxyIsCleared) {
  step();
  press(named("UpgradesButton"));
  EXPECT_EQ(note(), "Clear a galaxy to open the shop");
}

TEST_F(PressRefusals, AStorePurchaseSaysWhenTheStarsFallShortAndBuysSilentlyWhenThereAreMore) {
  const struct {
    std::int32_t stars;
    bool refused;
  } cases[] = {{0, true}, {200, true}, {201, false}, {5000, false}};
  for (const auto& c : cases) {
    write(world.settings(), keys::maxScore, c.stars);
    step();
    ui().UpgradesButtonSelected(true);
    step(120);  // any earlier note has gone
    press(*named("BombTile").findChild("Buy"));
    EXPECT_EQ(note(), c.refused ? "Not enough stars" : "") << c.stars << " stars";
    EXPECT_EQ(stars(), c.refused ? c.stars : c.stars - 200) << c.stars << " stars";
  }
}

TEST_F(PressRefusals, AnUpgradesBuyLooksFadedWhileAPressWouldBuyNothing) {
  // The store holds the levels and the stars; each case opens the screen afresh.
  const struct {
    const char* what;
    std::int32_t stars;
    float coolDown;
    std::int32_t hyper, shield;
    bool refused[5];
  } cases[] = {
      {"no stars", 0, 0.25f, 10, 10, {true, true, true, true, true}},
      {"exactly the first price", 500, 0.25f, 10, 10, {true, true, true, true, true}},
      {"one more than it", 501, 0.25f, 10, 10, {false, false, false, false, false}},
      {"dearer levels", 5001, 0.2f, 22, 22, {true, true, false, false, true}},
      {"rich", 10001, 0.2f, 22, 22, {false, false, false, false, false}},
      // Last: the game never gives a button back once its item reached the top.
      {"the top levels", 501, 0.19f, 26, 26, {true, true, false, false, true}},
  };
  for (const auto& c : cases) {
    write(world.settings(), keys::maxScore, c.stars);
    write(world.settings(), keys::CoolDownDuration, c.coolDown);
    write(world.settings(), keys::HyperVelocityTime, c.hyper);
    write(world.settings(), keys::ShieldTimer, c.shield);
    ui().UpgradesButtonSelected(true);
    step();
    for (std::size_t item = 0; item < 5; ++item) {
      vx::Object& buy = player().UpgradeButtons[item]->object();
      const auto* look = buy.get<RefusedLook>();
      ASSERT_NE(look, nullptr) << item;
      EXPECT_EQ(look->refused, c.refused[item]) << c.what << ", item " << item;
      const vx::Color words = buy.findChild("Label")->get<vx::Text>()->color;
      EXPECT_EQ(words.a < 1.0f, c.refused[item]) << c.what << ", item " << item;
    }
    ui().UpgradesButtonSelected(false);
    step();
  }
}

TEST_F(PressRefusals, AFadedUpgradesPressStillDoesWhatItAlwaysDid) {
  write(world.settings(), keys::maxScore, 300);
  write(world.settings(), keys::ShieldTimer, 26);
  ui().UpgradesButtonSelected(true);
  step();
  // Too poor: the row's own price says so, and nothing is bought.
  press(player().UpgradeButtons[1]->object());
  EXPECT_EQ(player().Price[1]->text, "Not Enouh Stars");
  EXPECT_EQ(note(), "");
  EXPECT_EQ(stars(), 300);
  // The shield at its top level still answers its press, as the game always did.
  vx::Button& shield = *player().UpgradeButtons[4];
  ASSERT_TRUE(shield.interactable);
  press(shield.object());
  EXPECT_EQ(player().Price[4]->text, "MAX");
  EXPECT_FALSE(shield.interactable);
  EXPECT_EQ(note(), "Already at the top level");
}

}  // namespace
}  // namespace game::testing
