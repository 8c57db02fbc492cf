// The ship selection screen drawn by the real renderers: the ship on show stands in the picture
// between the counters and the buttons, its price beside it, and a button that would refuse its
// press looks it. Needs a display (run under xvfb-run). With VX_SHOTS set to a folder, the
// pictures are saved there to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/refused_look.h"
#include "content/showcase_stage.h"
#include "frontend/screen/drawn_screens.h"
#include "interface/progress_keys.h"
#include "platform/camera.h"
#include "platform/object.h"
#include "platform/widgets.h"

namespace vx::screen {
namespace {

class ShipsScreen : public DrawnScreens {
 protected:
  void SetUp() override {
    open("ships screen test", [](World&) {});
  }
  void steps(int frames) {
    for (int i = 0; i < frames; ++i) world_.frame(1.0f / 60);
  }
  void click(const char* name) {
    const vx::Rect r = rectOf(name);
    const glm::vec2 at(r.x + r.width / 2, r.y + r.height / 2);
    pointer_.update(world_, at, true, false, screen());
    pointer_.update(world_, at, false, true, screen());
    steps(2);
  }
  // The square around the ball the ship on show turns within, as the picture shows it.
  vx::Rect shipOnShow() {
    const vx::Object& stage = *shownNamed("ShipShowcase");
    const vx::Camera* lens = vx::pictureCamera(world_);
    EXPECT_NE(lens, nullptr);
    if (!lens) return {};
    const auto circle =
        vx::projectToScreen(*lens, stage.transform().position(),
                            stage.get<game::ShowcaseStage>()->reach, size_.x, size_.y);
    EXPECT_TRUE(circle.has_value()) << "the ship stands behind the lens";
    if (!circle) return {};
    return {circle->x - circle->radius, circle->y - circle->radius, 2 * circle->radius,
            2 * circle->radius};
  }
  bool looksRefused(const char* button) {
    return shownNamed(button)->get<game::RefusedLook>()->refused;
  }
  std::string price() { return shownNamed("priceText")->get<vx::Text>()->text; }
};

TEST_P(ShipsScreen, TheShipStandsInTheOpenBetweenTheCountersAndTheButtons) {
  steps(30);
  click("ShipsButton");
  render("ships");
  const vx::Rect ship = shipOnShow();
  EXPECT_TRUE(inside(ship, whole()));
  // Large enough to be seen: at least a sixth of the screen's shorter side across.
  EXPECT_GE(ship.width, std::min(screen().x, screen().y) / 6);
  for (const char* other : {"Title", "StarsOwned", "ShipCounter", "PreviousShip", "NextShip",
                            "BackButton", "ScorePanels", "FbImage"}) {
    EXPECT_FALSE(overlap(ship, rectOf(other))) << other;
  }
  // The screen's own parts clear of each other too.
  const char* parts[] = {"StarsOwned", "ShipCounter", "PreviousShip", "NextShip", "BackButton"};
  for (const char* a : parts) {
    EXPECT_TRUE(inside(rectOf(a), whole())) << a;
    for (const char* b : parts) {
      if (a == b) continue;
      EXPECT_FALSE(overlap(rectOf(a), rectOf(b))) << a << " and " << b;
    }
  }
}

TEST_P(ShipsScreen, ThePriceShowsAndWhatCannotBeBoughtLooksSo) {
  steps(30);
  click("ShipsButton");
  render("ships-free");
  EXPECT_EQ(price(), "Free");
  EXPECT_TRUE(looksRefused("BuyButton")) << "a free ship's BUY";
  EXPECT_FALSE(looksRefused("SelectButton"));
  const vx::Color lit = shownNamed("SelectButton")->findChild("Label")->get<vx::Text>()->color;
  const vx::Color faded = shownNamed("BuyButton")->findChild("Label")->get<vx::Text>()->color;
  EXPECT_LT(faded.a, lit.a);

  click("NextShip");
  click("NextShip");
  render("ships-dear");
  EXPECT_EQ(price(), "10000");
  EXPECT_TRUE(inside(rectOf("PriceTag"), whole()));
  EXPECT_TRUE(shownNamed("BuyButton")->get<vx::Button>()->interactable);
  EXPECT_TRUE(looksRefused("BuyButton")) << "a ship the stars do not cover";
  EXPECT_TRUE(looksRefused("SelectButton")) << "a ship not owned";

  game::write(world_.settings(), game::keys::maxScore, 10001);
  steps(2);
  render("ships-affordable");
  EXPECT_FALSE(looksRefused("BuyButton"));
  const vx::Color ready = shownNamed("BuyButton")->findChild("Label")->get<vx::Text>()->color;
  EXPECT_EQ(ready.a, lit.a);
  click("BuyButton");
  EXPECT_EQ(price(), "Bought");
  EXPECT_TRUE(looksRefused("BuyButton"));
  EXPECT_FALSE(looksRefused("SelectButton"));
}

INSTANTIATE_TEST_SUITE_P(Screens, ShipsScreen,
                         ::testing::Values(glm::ivec2{390, 844}, glm::ivec2{844, 390},
                                           glm::ivec2{1280, 720}, glm::ivec2{820, 1180}));

}  // namespace
}  // namespace vx::screen
