/*
 * Drives Touchcontrols with made-up touches and checks how far it slides the object tagged Player,
 * what it logs and how it finds that object. The touches are placed in the world's input before a
 * frame, and the ship's position or the log is read after it.
 */
#include "presentation/touchcontrols.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/input.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class TouchcontrolsTest : public ::testing::Test {
 protected:
  TouchcontrolsTest() { touch = &world.create("TouchArea").add<Touchcontrols>(); }
  vx::Object& makeShip() {
    vx::Object& ship = world.create("Ship");
    ship.setTag("Player");
    return ship;
  }
  // The fingers on the screen for the next step; where they are does not matter.
  void fingers(std::vector<vx::TouchPhase> phases) {
    // Touches stay in the input from frame to frame, so the old ones have to go before a new set
    // is written.
    world.input().touches.clear();
    int id = 0;
    // Braced values are evaluated left to right: the first finger gets id 0 and then x = 100, the
    // second id 1 and x = 200.
    for (vx::TouchPhase phase : phases)
      world.input().touches.push_back({id++, phase, {100.0f * static_cast<float>(id), 50}});
  }
  int logged(const char* text) {
    int n = 0;
    for (const auto& line : world.log().lines()) n += line.text == text ? 1 : 0;
    return n;
  }

  vx::World world;
  Touchcontrols* touch = nullptr;
};

TEST_F(TouchcontrolsTest, EachFingerSlidesTheShipTwoUnitsAStep) {
  struct Case {
    bool isLeft;
    bool isRight;
    int fingers;
    float perStep;
  };
  // "isLeft" slides toward the ship's right, "IsRight" toward its left; both cancel out.
  const Case cases[] = {{true, false, 3, 6}, {true, false, 1, 2},  {false, true, 2, -4},
                        {true, true, 3, 0},  {false, false, 3, 0}, {true, false, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.isLeft << c.isRight << c.fingers);
    vx::World own;
    vx::Object& ship = own.create("Ship");
    ship.setTag("Player");
    auto& controls = own.create("TouchArea").add<Touchcontrols>();
    controls.isLeft = c.isLeft;
    controls.IsRight = c.isRight;
    own.input().touches.assign(static_cast<std::size_t>(c.fingers), vx::Touch{});
    own.frame(kFrame);
    own.frame(kFrame);
    // Two frames ran on the same touches: three fingers with isLeft alone give 6 a step, so x is
    // 12 here.
    EXPECT_FLOAT_EQ(ship.transform().position().x, 2 * c.perStep);
  }
}

TEST_F(TouchcontrolsTest, TheSlideFollowsTheShipsOwnSideways) {
  vx::Object& ship = makeShip();
  ship.transform().setEulerAngles({0, 90, 0});
  touch->isLeft = true;
  fingers({vx::TouchPhase::Stationary});
  world.frame(kFrame);
  const vx::Vec3 expected = ship.transform().right() * 2.0f;
  const vx::Vec3 at = ship.transform().position();
  EXPECT_NEAR(at.x, expected.x, 1e-4f);
  EXPECT_NEAR(at.z, expected.z, 1e-4f);
  // Turned by 90 degrees, the ship's right lies along z. This fails if right() ignored the turn,
  // which the two comparisons above would not notice.
  EXPECT_GT(std::abs(at.z), 1.9f);
}

TEST_F(TouchcontrolsTest, OnlyANewFingerIsLoggedAsLeftButEveryFingerAsRight) {
  makeShip();
  touch->isLeft = true;
  touch->IsRight = true;
  fingers({vx::TouchPhase::Began, vx::TouchPhase::Moved, vx::TouchPhase::Stationary});
  world.frame(kFrame);
  EXPECT_EQ(logged("Left"), 1);
  EXPECT_EQ(logged("Right"), 3);
}

TEST_F(TouchcontrolsTest, TheShipIsLookedForEveryStepUntilItExists) {
  touch->isLeft = true;
  fingers({vx::TouchPhase::Stationary});
  world.frame(kFrame);
  EXPECT_FALSE(touch->Player);
  vx::Object& ship = makeShip();
  world.frame(kFrame);
  EXPECT_EQ(touch->Player.get(), &ship);
  // One finger for one step: the frame without a ship left no slide to catch up on.
  EXPECT_FLOAT_EQ(ship.transform().position().x, 2);
}

}  // namespace
}  // namespace game
