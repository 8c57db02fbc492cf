/*
 * Checks how far a label's area is shifted so that its text, which may be wider than the area,
 * stays on the screen.
 */
#include "frontend/desktop/ui_styles.h"

#include <gtest/gtest.h>

namespace vx::desktop {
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
  // The text's own edges decide the shift: 400 wide and centred on 360 + 360 / 2 = 540 it ends at
  // 740, 20 past 720, so x drops to 340. Right-aligned text ending at 100 starts at -200, so x
  // rises by 200.
  const Case cases[] = {
      {"fits: stays put", {360, 256, 360, 128}, 200, HorizontalAlign::Centre, 360},
      {"centred text past the right edge", {360, 256, 360, 128}, 400, HorizontalAlign::Centre, 340},
      {"left-aligned text past the right edge",
       {600, 10, 200, 10},
       300,
       HorizontalAlign::Left,
       420},
      {"right-aligned text past the left edge", {0, 10, 100, 10}, 300, HorizontalAlign::Right, 200},
      {"wider than the screen keeps its start", {100, 10, 100, 10}, 900, HorizontalAlign::Left, 0},
  };
  for (const Case& c : cases) {
    const UiRect moved = keepLabelOnScreen(c.area, c.textWidth, c.horizontal, kScreen);
    EXPECT_FLOAT_EQ(moved.x, c.expectedX) << c.what;
    EXPECT_FLOAT_EQ(moved.y, c.area.y) << c.what;
    EXPECT_FLOAT_EQ(moved.width, c.area.width) << c.what;
  }
}

}  // namespace
}  // namespace vx::desktop
