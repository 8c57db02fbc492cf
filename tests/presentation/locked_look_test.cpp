/*
 * Takes a button through locked, unlocked and locked again, one frame each, and checks that the
 * object listed in lockedOnly is active just while the button is not interactable.
 */
#include "presentation/locked_look.h"

#include <gtest/gtest.h>

#include "platform/object.h"
#include "platform/widgets.h"
#include "platform/world.h"

namespace game {
namespace {

TEST(LockedLookTest, TheLockShowsExactlyWhileTheButtonCannotBePressed) {
  vx::World world;
  vx::Object& cell = world.create("Galaxy");
  auto& button = cell.add<vx::Button>();
  vx::Object& shade = world.create("Shade", &cell);
  cell.add<LockedLook>().lockedOnly = {shade};
  // The closing false shows that the lock comes back after it has been hidden.
  for (const bool interactable : {false, true, false}) {
    button.interactable = interactable;
    world.frame(1.0f / 60);
    EXPECT_EQ(shade.activeSelf(), !interactable) << interactable;
  }
}

}  // namespace
}  // namespace game
