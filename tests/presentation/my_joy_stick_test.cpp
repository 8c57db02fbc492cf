/*
 * Presses a steering button through the platform's pointer events and checks how the lean it
 * builds up reaches the ship's inputX. Each test makes its own Rig, which runs one frame before
 * the first press, and then mixes pointer events with a counted number of frames. The lean is read
 * from the joystick's magnitude and from the player, which should agree while the button is held.
 */
#include "presentation/my_joy_stick.h"

#include <gtest/gtest.h>

#include <string>

#include "core/player.h"
#include "platform/object.h"
#include "platform/widgets.h"
#include "platform/world.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A ship whose controller is switched off, so only the joystick writes its input, and one
// joystick button whose name says which way it leans.
struct Rig {
  explicit Rig(const std::string& buttonName) {
    vx::Object& ship = world.create("Player");
    player = &ship.add<Player>();
    player->setEnabled(false);
    button = &world.create(buttonName);
    stick = &button->add<MyJoyStick>();
    world.frame(kFrame);
  }
  void step(int frames) {
    for (int n = 0; n < frames; ++n) world.frame(kFrame);
  }

  vx::World world;
  Player* player = nullptr;
  vx::Object* button = nullptr;
  MyJoyStick* stick = nullptr;
};

TEST(MyJoyStick, AHeldButtonLeansTheInputByAFifthAStepUpToFullDeflection) {
  struct Case {
    const char* button;
    int steps;
    float expected;
  };
  // The lean grows by 0.2 a step and reaches 1 after five, so the rows with ten and twelve steps
  // show that it stops there.
  const Case cases[] = {{"Left", 1, -0.2f},  {"Left", 3, -0.6f}, {"Left", 5, -1.0f},
                        {"Left", 10, -1.0f}, {"Right", 3, 0.6f}, {"Right", 12, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " for " + std::to_string(c.steps));
    // A new rig for each case starts the lean from 0 again.
    Rig rig(c.button);
    vx::pointerDown(*rig.button);
    rig.step(c.steps);
    EXPECT_FLOAT_EQ(rig.stick->magnitude, c.expected);
    EXPECT_FLOAT_EQ(rig.player->inputX, c.expected);
    EXPECT_GE(rig.stick->magnitude, -1.0f);
    EXPECT_LE(rig.stick->magnitude, 1.0f);
  }
}

TEST(MyJoyStick, AfterReleaseTheShipKeepsTheLastInputEvenWhenSomethingElseZeroedIt) {
  Rig rig("Left");
  vx::pointerDown(*rig.button);
  rig.step(3);
  vx::pointerUp(*rig.button);
  EXPECT_FALSE(rig.stick->Left);
  rig.player->inputX = 0;
  rig.step(20);
  // Three held steps of -0.2 left the lean at -0.6. The joystick goes on writing that value after
  // the release, which overwrites the zero set above.
  EXPECT_FLOAT_EQ(rig.player->inputX, -0.6f);
}

TEST(MyJoyStick, AnyNameButLeftLeansRight) {
  Rig rig("SteerHere");
  vx::pointerDown(*rig.button);
  EXPECT_TRUE(rig.stick->Right);
  EXPECT_FALSE(rig.stick->Left);
  rig.step(2);
  EXPECT_FLOAT_EQ(rig.player->inputX, 0.4f);
}

TEST(MyJoyStick, APressCountsAndLogsTheLeanThenTheCount) {
  Rig rig("Left");
  vx::pointerDown(*rig.button);
  // The count stands at 1 before the first press, as the ignored press in the last test shows.
  EXPECT_EQ(rig.stick->i, 2);
  const auto& lines = rig.world.log().lines();
  ASSERT_GE(lines.size(), 2u);
  // Read from the end, because other lines may come before these two. The lean logged is still 0,
  // as no step has run since the press.
  EXPECT_EQ(lines[lines.size() - 1].text, "2");
  EXPECT_EQ(lines[lines.size() - 2].text, vx::formatFloat(0.0f));
}

TEST(MyJoyStick, APressIsIgnoredWhileTheLeanIsOutOfRange) {
  Rig rig("Left");
  // Outside the -1 to 1 that a held button can reach, so it has to be set by hand.
  rig.stick->magnitude = 1.5f;
  vx::pointerDown(*rig.button);
  EXPECT_FALSE(rig.stick->Left);
  EXPECT_EQ(rig.stick->i, 1);
}

}  // namespace
}  // namespace game
