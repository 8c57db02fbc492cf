// Presses that do nothing say why: a locked galaxy or shop, a ship not owned yet, and purchases
// the stars do not cover; a press that goes through says nothing.
#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace game::testing
