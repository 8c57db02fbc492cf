// Splitting OBJ.Component.member and OBJ.Component paths.
#include "frontend/headless/object_path.h"

#include <gtest/gtest.h>

namespace headless {
namespace {

// Feeds written paths to the two splitters and compares the parts they return. Splitting works
// from the right, so an object name may itself contain dots, and the component is optional in a
// member path. A text without all its needed parts gives no path at all.
struct MemberCase {
  std::string text;
  bool valid;
  std::string object;
  std::optional<std::string> component;
  std::string member;
};

class MemberPathSplit : public ::testing::TestWithParam<MemberCase> {};

TEST_P(MemberPathSplit, TheLastTwoDotsSeparateObjectComponentAndMember) {
  const MemberCase& c = GetParam();
  const auto path = splitMemberPath(c.text);
  ASSERT_EQ(path.has_value(), c.valid);
  // A rejected text has no parts to compare, so the other columns of its row are only fillers.
  if (!path) return;
  EXPECT_EQ(path->object, c.object);
  EXPECT_EQ(path->component, c.component);
  EXPECT_EQ(path->member, c.member);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MemberPathSplit,
    ::testing::Values(
        MemberCase{"Ship.Player.dead", true, "Ship", "Player", "dead"},
        MemberCase{"#Player.Player.dead", true, "#Player", "Player", "dead"},
        MemberCase{"Star(Clone).position", true, "Star(Clone)", std::nullopt, "position"},
        MemberCase{"Ship/Vehicle.Animator.speed", true, "Ship/Vehicle", "Animator", "speed"},
        MemberCase{"v1.2.Player.dead", true, "v1.2", "Player", "dead"},
        MemberCase{"Ship", false, "", std::nullopt, ""},
        MemberCase{"Ship.", false, "", std::nullopt, ""},
        MemberCase{".position", false, "", std::nullopt, ""},
        MemberCase{"Ship..dead", false, "", std::nullopt, ""}));

TEST(ComponentPathSplit, TheLastDotSeparatesObjectAndComponent) {
  const auto path = splitComponentPath("Ship/Vehicle.Animator");
  ASSERT_TRUE(path);
  EXPECT_EQ(path->object, "Ship/Vehicle");
  EXPECT_EQ(path->component, "Animator");
  // No dot, or nothing after the last one, gives no path.
  EXPECT_FALSE(splitComponentPath("Ship"));
  EXPECT_FALSE(splitComponentPath("Ship."));
}

}  // namespace
}  // namespace headless
