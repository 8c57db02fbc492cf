/*
 * Checks that a widget takes the placement meant for the screen's current shape. A visible widget
 * follows a resize at once, with no frame in between, while a hidden one keeps its old placement
 * until it is shown again.
 */
#include "presentation/orientation_layout.h"

#include <gtest/gtest.h>

#include "platform/object.h"
#include "platform/widgets.h"
#include "platform/world.h"

namespace game {
namespace {

TEST(OrientationLayoutTest, TheWidgetMovesWithTheScreensShapeAndWhenItShowsAgain) {
  vx::World world;
  vx::Object& group = world.create("Group");
  auto& rect = group.add<vx::UiRect>();
  auto& layout = group.add<OrientationLayout>();
  // The three pairs are anchor, pivot and offset, in that order.
  layout.portrait = {{0.5f, 0}, {0.5f, 0}, {0, 300}};
  layout.landscape = {{0.28f, 0.47f}, {0.5f, 0.5f}, {0, 0}};
  world.resizeScreen(720, 1280);
  world.frame(1.0f / 60);
  EXPECT_EQ(rect.anchor, (vx::Vec2{0.5f, 0}));
  EXPECT_EQ(rect.offset, (vx::Vec2{0, 300}));
  world.resizeScreen(1280, 720);
  EXPECT_EQ(rect.anchor, (vx::Vec2{0.28f, 0.47f}));
  EXPECT_EQ(rect.pivot, (vx::Vec2{0.5f, 0.5f}));
  group.setActive(false);
  world.resizeScreen(720, 1280);
  EXPECT_EQ(rect.anchor, (vx::Vec2{0.28f, 0.47f})) << "a hidden widget waits";
  group.setActive(true);
  EXPECT_EQ(rect.anchor, (vx::Vec2{0.5f, 0}));
}

}  // namespace
}  // namespace game
