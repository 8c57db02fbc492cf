/*
 * Checks two layout rules: how far a label is shifted sideways to keep its text visible, and how
 * round a panel's corners are. Each test walks a table of areas with the result worked out
 * beforehand, and names the failing row. The rows sit on both sides of each rule's limits.
 */
#include "frontend/screen/ui_styles.h"

#include <gtest/gtest.h>

namespace vx::screen {
namespace {

struct Case {
  const char* what;
  UiRect area;
  float textWidth;
  HorizontalAlign horizontal;
  float expectedX;
};

TEST(KeepLabelOnScreen, MovesALabelOnlyAsFarAsItsTextNeedsToStayOnTheScreen) {
  constexpr float kScreen = 720;
  constexpr float kMargin = 10;
  const Case cases[] = {
      {"fits: stays put", {360, 256, 360, 128}, 200, HorizontalAlign::Centre, 360},
      {"centred, past the right edge", {360, 256, 360, 128}, 400, HorizontalAlign::Centre, 330},
      {"centred, just clear of the margin",
       {360, 256, 360, 128},
       340,
       HorizontalAlign::Centre,
       360},
      {"left-aligned, past the right edge", {600, 10, 200, 10}, 300, HorizontalAlign::Left, 410},
      {"right-aligned, past the left edge", {0, 10, 100, 10}, 300, HorizontalAlign::Right, 210},
      {"wider than the screen: its start shows",
       {100, 10, 100, 10},
       900,
       HorizontalAlign::Left,
       10},
  };
  for (const Case& c : cases) {
    // The text's extent decides, not the area's: 400 wide and centred on 540 it ends at 740, 30
    // past the limit of 710, so x goes from 360 to 330.
    const UiRect moved = keepLabelOnScreen(c.area, c.textWidth, c.horizontal, kScreen, kMargin);
    EXPECT_FLOAT_EQ(moved.x, c.expectedX) << c.what;
    EXPECT_FLOAT_EQ(moved.y, c.area.y) << c.what;
    EXPECT_FLOAT_EQ(moved.width, c.area.width) << c.what;
  }
}

TEST(PanelCornerRadius, RoundsPanelsButNotOneThatCoversTheScreen) {
  const glm::vec2 screen(1280, 720);
  const struct {
    const char* what;
    UiRect area;
    float radius;
  } cases[] = {
      {"a square button", {464, 263, 165, 165}, 33},
      {"a wide bar, by its height", {445, 8, 390, 40}, 8},
      {"a bar across the screen's width", {0, 680, 1280, 40}, 8},
      {"a shade over the whole screen", {0, 0, 1280, 720}, 0},
      {"a shade a fraction of a pixel off", {0.3f, 0.2f, 1279.8f, 719.6f}, 0},
      {"a shade larger than the screen", {-20, -20, 1320, 760}, 0},
  };
  // The radius is a fifth of the shorter side, 165 / 5 = 33, and zero once both sides reach the
  // screen's.
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(panelCornerRadius(c.area, screen), c.radius) << c.what;
}

}  // namespace
}  // namespace vx::screen
