/*
 * Times the message banner by advancing a world one fixed step per frame and reading the panel's
 * active flag and its text. Banners start either as a routine on TextRefresher or through
 * SendTextToEditor; both share one panel and one text, so overlapping banners act on each other's
 * message.
 */
#include "interface/manager_extension.h"

#include <gtest/gtest.h>

#include "platform/object.h"
#include "platform/widgets.h"
#include "platform/world.h"

namespace game {
namespace {

// The banner's panel with its text, hidden, and the manager that shows it. Frames last exactly
// one fixed step so steps and frames can be counted together.
class BannerTest : public ::testing::Test {
 protected:
  BannerTest() {
    vx::Object& panel = world.create("MessagesTransform");
    text = &world.create("MessageText", &panel).add<vx::Text>();
    panel.setActive(false);
    banner = &world.create("UIManager").add<ManagerExtension>();
    banner->MessagesTransform = panel;
    world.frame(kStep);
  }
  void steps(int count) {
    for (int i = 0; i < count; ++i) world.frame(kStep);
  }
  bool shown() const { return banner->MessagesTransform->activeSelf(); }

  static constexpr float kStep = 0.02f;
  vx::World world;
  vx::Text* text = nullptr;
  ManagerExtension* banner = nullptr;
};

TEST_F(BannerTest, AMessageStaysUpForExactly159FixedSteps) {
  banner->startRoutine(banner->TextRefresher("Dark Matter"));
  EXPECT_TRUE(shown());
  EXPECT_EQ(text->text, "Dark Matter");
  steps(158);
  EXPECT_TRUE(shown());
  EXPECT_EQ(text->text, "Dark Matter");
  steps(1);
  EXPECT_FALSE(shown());
  EXPECT_EQ(text->text, "");
  // The routine is still registered at the step that hides the panel, so its removal is checked
  // one step later.
  steps(1);
  EXPECT_EQ(world.scheduler().routineCount(*banner), 0u);
}

TEST_F(BannerTest, ALaterMessageReplacesTheTextButTheFirstStillHidesThePanelOnItsCount) {
  banner->startRoutine(banner->TextRefresher("Shield"));
  steps(100);
  banner->SendTextToEditor("Boss Arrived !!");
  EXPECT_EQ(text->text, "Boss Arrived !!");
  // The first banner has now run 100 + 59 = 159 steps and clears the second one's text after only
  // 59 of its own.
  steps(59);
  EXPECT_FALSE(shown());
  EXPECT_EQ(text->text, "");
  steps(99);
  EXPECT_FALSE(shown());
  steps(1);  // the second banner's own count ends here
  EXPECT_FALSE(shown());
  EXPECT_EQ(world.scheduler().routineCount(*banner), 1u);
}

TEST_F(BannerTest, TheBannerCountsFixedStepsNotFrames) {
  banner->startRoutine(banner->TextRefresher("Magnet"));
  // Two frames of 0.01 s make one fixed step, so these 316 frames equal 158 steps, one short of
  // the hide.
  for (int i = 0; i < 158 * 2; ++i) world.frame(kStep / 2);
  EXPECT_TRUE(shown());
  world.frame(kStep);
  EXPECT_FALSE(shown());
}

TEST_F(BannerTest, AMissingPanelIsTolerated) {
  banner->MessagesTransform.reset();
  banner->SendTextToEditor("Kaboom");
  steps(200);
  EXPECT_EQ(text->text, "");
}

}  // namespace
}  // namespace game
