// What the keyboard, mouse and gamepad become in the game's input, frame by frame.
#include <gtest/gtest.h>

#include "frontend/screen/input_mapping.h"

namespace vx::screen {
namespace {

// Feeds hand-made window input through the mapper and checks the commands it returns and the keys,
// touches and acceleration it leaves in the engine's input. A frame is one apply, and nextPoll
// between two frames drops the press and release edges while held keys stay down. The mapper
// compares a frame with those before it, so the order of frames within a test matters, and tests
// that should not affect each other build their own Fixture. The screen size is round so that
// positions and expected values are easy to work out by hand.
constexpr glm::ivec2 kScreen{1000, 600};

// The press edge is set only if the key was up, so it has to be read before keyDown is
// overwritten. Holding a key that is already down gives no second press.
void hold(WindowInput& in, Key key) {
  const auto i = static_cast<std::size_t>(key);
  in.keyPressed[i] = !in.keyDown[i];
  in.keyDown[i] = true;
}
// The mirror of hold: a release edge appears only if the key really was down.
void letGo(WindowInput& in, Key key) {
  const auto i = static_cast<std::size_t>(key);
  in.keyReleased[i] = in.keyDown[i];
  in.keyDown[i] = false;
}
// The next poll: the per-frame edges are gone, what is held stays held.
void nextPoll(WindowInput& in, vx::Input& engine) {
  // Only the edges are cleared here; the down arrays, the axes and the mouse position carry over.
  // Ending the engine's frame as well keeps its own press and release edges to a single frame.
  in.keyPressed.fill(false);
  in.keyReleased.fill(false);
  in.mousePressed.fill(false);
  in.mouseReleased.fill(false);
  in.gamepad.pressed.fill(false);
  in.gamepad.released.fill(false);
  engine.endFrame();
}

// Keeps one mapper and one engine input together over several frames, because results such as the
// single zero after steering depend on what the last frame did.
struct Fixture {
  WindowInput in;
  vx::Input engine;
  InputMapper mapper;
  Commands apply(game::Controls mode = game::Controls::Buttons) {
    return mapper.apply(in, kScreen, mode, engine);
  }
};

TEST(InputMapping, SteeringKeysAndTheDpadGiveFullDeflectionAndCancelEachOther) {
  struct Case {
    std::vector<Key> held;
    float expected;
  };
  // Two keys for the same side still give -1 and not -2, and one key for each side gives 0.
  const Case cases[] = {
      {{}, 0.0f},
      {{Key::Left}, -1.0f},
      {{Key::A}, -1.0f},
      {{Key::Right}, 1.0f},
      {{Key::D}, 1.0f},
      {{Key::Left, Key::D}, 0.0f},
      {{Key::A, Key::Left}, -1.0f},
  };
  for (const Case& c : cases) {
    WindowInput in;
    for (Key key : c.held) hold(in, key);
    EXPECT_EQ(steeringFrom(in), c.expected);
  }
  WindowInput pad;
  pad.gamepad.present = true;
  pad.gamepad.down[kPadDpadLeft] = true;
  EXPECT_EQ(steeringFrom(pad), -1.0f);
}

TEST(InputMapping, TheStickSteersPastItsDeadZoneRescaledToFullDeflection) {
  WindowInput in;
  in.gamepad.present = true;
  // The dead zone ends at 0.2 and the rest is stretched to the full range: 0.6 gives (0.6 - 0.2) /
  // 0.8 = 0.5. The edge itself, -0.2, still counts as no steering.
  const std::pair<float, float> cases[] = {{0.0f, 0.0f}, {0.15f, 0.0f},  {-0.2f, 0.0f},
                                           {0.6f, 0.5f}, {-1.0f, -1.0f}, {1.0f, 1.0f}};
  for (auto [stick, expected] : cases) {
    in.gamepad.axes[kPadLeftX] = stick;
    EXPECT_NEAR(steeringFrom(in), expected, 1e-5f) << stick;
  }
}

TEST(InputMapping, InButtonModeSteeringWritesTheShipsInputUntilReleasedThenZeroOnce) {
  Fixture f;
  // No value is different from zero: it means the ship's input is not written at all this frame.
  EXPECT_FALSE(f.apply().shipInputX.has_value());
  hold(f.in, Key::Right);
  EXPECT_EQ(f.apply().shipInputX, 1.0f);
  nextPoll(f.in, f.engine);
  EXPECT_EQ(f.apply().shipInputX, 1.0f);
  letGo(f.in, Key::Right);
  nextPoll(f.in, f.engine);
  // The one zero stops the ship after the key is released. Without it the last value of 1 would
  // stay in force.
  EXPECT_EQ(f.apply().shipInputX, 0.0f);
  nextPoll(f.in, f.engine);
  // Afterwards an on-screen control's value is left alone.
  EXPECT_FALSE(f.apply().shipInputX.has_value());
  EXPECT_EQ(f.engine.acceleration.x, 0.0f);
}

TEST(InputMapping, SpaceAndLeftControlHoldTheMissileTriggerAsOneKey) {
  Fixture f;
  hold(f.in, Key::Space);
  f.apply();
  // In the engine's input keyDown and keyUp are true only in the frame of the change, while key is
  // true for as long as the trigger is held.
  EXPECT_TRUE(f.engine.keyDown(vx::Key::LeftControl));
  EXPECT_TRUE(f.engine.key(vx::Key::LeftControl));
  nextPoll(f.in, f.engine);
  hold(f.in, Key::LeftControl);
  f.apply();
  // Already held through Space: no second press.
  EXPECT_FALSE(f.engine.keyDown(vx::Key::LeftControl));
  nextPoll(f.in, f.engine);
  letGo(f.in, Key::Space);
  f.apply();
  // Left control is still down, so releasing space alone must not end the trigger.
  EXPECT_TRUE(f.engine.key(vx::Key::LeftControl));
  nextPoll(f.in, f.engine);
  letGo(f.in, Key::LeftControl);
  f.apply();
  EXPECT_TRUE(f.engine.keyUp(vx::Key::LeftControl));
  EXPECT_FALSE(f.engine.key(vx::Key::LeftControl));
}

TEST(InputMapping, LaserTriggerFollowsKLeftAltAndTheGamepad) {
  // Builds a fresh fixture for each source, so that none can pass on a trigger held by another. It
  // also requires that the missile trigger stays off.
  const auto laserFrom = [](auto setUp) {
    Fixture f;
    setUp(f.in);
    f.apply();
    return f.engine.key(vx::Key::LeftAlt) && !f.engine.key(vx::Key::LeftControl);
  };
  EXPECT_TRUE(laserFrom([](WindowInput& in) { hold(in, Key::K); }));
  EXPECT_TRUE(laserFrom([](WindowInput& in) { hold(in, Key::LeftAlt); }));
  EXPECT_TRUE(laserFrom([](WindowInput& in) {
    in.gamepad.present = true;
    in.gamepad.down[kPadX] = true;
  }));
  EXPECT_TRUE(laserFrom([](WindowInput& in) {
    in.gamepad.present = true;
    in.gamepad.axes[kPadLeftTrigger] = 1.0f;
  }));
  EXPECT_FALSE(laserFrom([](WindowInput& in) {
    in.gamepad.present = true;
    // Trigger axes run from -1 at rest to 1 when fully pulled, so the resting value must not count
    // as pressed.
    in.gamepad.axes[kPadLeftTrigger] = -1.0f;  // a trigger at rest
  }));
}

TEST(InputMapping, ATapBetweenTwoPollsStillFiresForOneFrame) {
  Fixture f;
  // Both edges are set while keyDown stays false, as when a key goes down and up between two
  // polls. Looking at keyDown alone would lose the shot.
  f.in.keyPressed[static_cast<std::size_t>(Key::Space)] = true;
  f.in.keyReleased[static_cast<std::size_t>(Key::Space)] = true;
  f.apply();
  EXPECT_TRUE(f.engine.keyDown(vx::Key::LeftControl));
  nextPoll(f.in, f.engine);
  f.apply();
  // The key was never down at a poll, so the release comes one frame after the press.
  EXPECT_TRUE(f.engine.keyUp(vx::Key::LeftControl));
}

TEST(InputMapping, EscapeAndStartPauseWithoutReachingTheGameAsAKey) {
  Fixture f;
  hold(f.in, Key::Escape);
  EXPECT_TRUE(f.apply().pause);
  EXPECT_FALSE(f.engine.key(vx::Key::Escape));
  nextPoll(f.in, f.engine);
  // Escape is still held here; only its press edge has gone.
  EXPECT_FALSE(f.apply().pause);  // once per press
  f.in.gamepad.present = true;
  f.in.gamepad.down[kPadStart] = f.in.gamepad.pressed[kPadStart] = true;
  EXPECT_TRUE(f.apply().pause);
}

TEST(InputMapping, WindowCommandsComeFromTheirKeysAndFocusLoss) {
  Fixture f;
  hold(f.in, Key::B);
  hold(f.in, Key::F11);
  hold(f.in, Key::F12);
  f.in.focusLost = true;
  const Commands c = f.apply();
  EXPECT_TRUE(c.bomb);
  EXPECT_TRUE(c.toggleFullscreen);
  EXPECT_TRUE(c.screenshot);
  // Losing the focus has a flag of its own, so it can be told apart from a pause the player asked
  // for.
  EXPECT_TRUE(c.pauseForFocus);
  EXPECT_FALSE(c.pause);
  // The bomb key reaches the engine as a key press too, unlike escape.
  EXPECT_TRUE(f.engine.keyDown(vx::Key::B));
}

TEST(InputMapping, MouseTiltSpansTheWidthWithFullTiltNearTheEdges) {
  // The tilt is the distance from the middle over 400, limited to 1 either way: 700 gives 200 /
  // 400 = 0.5. Full tilt is reached at 100 and 900, a tenth of the width before each edge.
  const std::pair<float, float> cases[] = {{0.0f, -1.0f},  {100.0f, -1.0f}, {500.0f, 0.0f},
                                           {700.0f, 0.5f}, {900.0f, 1.0f},  {1000.0f, 1.0f}};
  for (auto [x, tilt] : cases) EXPECT_NEAR(tiltFromMouse(x, 1000.0f), tilt, 1e-5f) << x;
}

TEST(InputMapping, InTiltModeTheMouseSteersOnlyOnceItHasMovedAndKeysOverrideIt) {
  Fixture f;
  f.in.mouse = {0.0f, 300.0f};  // where the pointer happened to be at start
  // The first frame only notes where the pointer is. Used as it stands, x = 0 would steer hard
  // left before the player had touched the mouse.
  EXPECT_FALSE(f.apply(game::Controls::Tilt).cursorTrackX.has_value());
  EXPECT_EQ(f.engine.acceleration.x, 0.0f);
  f.in.mouse = {700.0f, 300.0f};
  const Commands c = f.apply(game::Controls::Tilt);
  // Halfway from the middle to the right edge's margin: halfway to the track's right bound.
  ASSERT_TRUE(c.cursorTrackX.has_value());
  // The tilt of 0.5 at x = 700 times the track's bound of 150 gives 75.
  EXPECT_NEAR(*c.cursorTrackX, 75.0f, 1e-4f);
  EXPECT_FALSE(c.shipInputX.has_value());
  EXPECT_FALSE(f.apply(game::Controls::Buttons).cursorTrackX.has_value());
  // The pointer stays at 700, on the right, so the result of -1 can only come from the key.
  hold(f.in, Key::Left);
  const Commands keyed = f.apply(game::Controls::Tilt);
  EXPECT_FALSE(keyed.cursorTrackX.has_value());
  EXPECT_EQ(f.engine.acceleration.x, -1.0f);
}

// The tilt that follows the cursor: towards it at no more than full tilt, and exactly onto it in
// the last frame, so a cursor held still leaves the ship still.
TEST(InputMapping, TheMouseTiltHeadsForTheCursorAndSettlesUnderIt) {
  struct Case {
    float cursor, ship, tilt;
  };
  // The wanted position is the mouse tilt times 150, and the result is the way left to it over the
  // ship's speed of 5, limited to 1. For a cursor at 1000 and a ship at 148 that is (150 - 148) /
  // 5 = 0.4.
  const Case cases[] = {
      {500, 0, 0},        // in the middle, under the cursor: no tilt, no drift
      {700, 75, 0},       // still anywhere under the cursor: still
      {500, 100, -1},     // far to the right of it: full tilt left, never more
      {500, 3, -0.6f},    // the last few units: just enough to land on it
      {900, 0, 1},        // the cursor at the right margin means the right bound
      {1000, 148, 0.4f},  // past the margin still means the bound
      {0, -150, 0},      {700, 73, 0.4f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(tiltFollowingMouse(c.cursor, 1000.0f, c.ship, 5.0f), c.tilt, 1e-5f)
        << "cursor " << c.cursor << ", ship " << c.ship;
  }
  // A speed of zero has to be caught before dividing, or the ship would get full tilt.
  EXPECT_EQ(tiltToward(100, 0, 0), 0.0f);  // a ship not set up yet has no speed
}

TEST(InputMapping, MenuKeysComeFromTheArrowsEnterEscapeAndThePad) {
  Fixture f;
  const struct {
    Key key;
    std::optional<FocusMove> move;
    bool press, back;
  } keys[] = {
      {Key::Up, FocusMove::Up, false, false},     {Key::Down, FocusMove::Down, false, false},
      {Key::Left, FocusMove::Left, false, false}, {Key::Right, FocusMove::Right, false, false},
      {Key::Enter, std::nullopt, true, false},    {Key::Escape, std::nullopt, false, true},
      {Key::Space, std::nullopt, false, false}};
  // One fixture serves all the keys, so each key is released and its edges cleared before the
  // next, or it would show up in the next row's result.
  for (const auto& k : keys) {
    hold(f.in, k.key);
    const MenuKeys menu = f.apply().menu;
    EXPECT_EQ(menu.move, k.move) << static_cast<int>(k.key);
    EXPECT_EQ(menu.press, k.press) << static_cast<int>(k.key);
    EXPECT_EQ(menu.back, k.back) << static_cast<int>(k.key);
    nextPoll(f.in, f.engine);
    // Held on, a key moves the focus once.
    EXPECT_FALSE(f.apply().menu.move.has_value());
    letGo(f.in, k.key);
    f.apply();
    nextPoll(f.in, f.engine);
  }
  const struct {
    std::size_t button;
    std::optional<FocusMove> move;
    bool press, back;
  } pads[] = {{kPadDpadUp, FocusMove::Up, false, false},
              {kPadDpadDown, FocusMove::Down, false, false},
              {kPadDpadLeft, FocusMove::Left, false, false},
              {kPadDpadRight, FocusMove::Right, false, false},
              {kPadA, std::nullopt, true, false},
              {kPadB, std::nullopt, false, true}};
  for (const auto& p : pads) {
    // A fresh fixture for each button means that nothing has to be released in between.
    Fixture pad;
    pad.in.gamepad.present = true;
    pad.in.gamepad.down[p.button] = pad.in.gamepad.pressed[p.button] = true;
    const MenuKeys menu = pad.apply().menu;
    EXPECT_EQ(menu.move, p.move) << p.button;
    EXPECT_EQ(menu.press, p.press) << p.button;
    EXPECT_EQ(menu.back, p.back) << p.button;
  }
}

TEST(InputMapping, TheMouseMovingOrClickingCountsAsThePointerInUse) {
  Fixture f;
  f.in.mouse = {300.0f, 300.0f};
  // The first position has nothing to be compared with, so it does not count as a movement.
  EXPECT_FALSE(f.apply().menu.pointerUsed);
  EXPECT_FALSE(f.apply().menu.pointerUsed);
  f.in.mouse = {310.0f, 300.0f};
  EXPECT_TRUE(f.apply().menu.pointerUsed);
  EXPECT_FALSE(f.apply().menu.pointerUsed);
  const auto left = static_cast<std::size_t>(MouseButton::Left);
  f.in.mouseDown[left] = f.in.mousePressed[left] = true;
  // The pointer has not moved since the last frame, so this comes from the click alone.
  EXPECT_TRUE(f.apply().menu.pointerUsed);
}

TEST(InputMapping, TheLeftButtonIsOneTouchWithItsPhasesFromTheBottomLeft) {
  Fixture f;
  const auto left = static_cast<std::size_t>(MouseButton::Left);
  f.in.mouse = {100.0f, 50.0f};
  f.in.mouseDown[left] = f.in.mousePressed[left] = true;
  f.apply();
  ASSERT_EQ(f.engine.touches.size(), 1u);
  EXPECT_EQ(f.engine.touches[0].phase, vx::TouchPhase::Began);
  // The window counts y from the top and touches count from the bottom: 600 - 50 = 550.
  EXPECT_EQ(f.engine.touches[0].position, glm::vec2(100.0f, 550.0f));
  nextPoll(f.in, f.engine);
  f.apply();
  EXPECT_EQ(f.engine.touches.at(0).phase, vx::TouchPhase::Stationary);
  f.in.mouse = {120.0f, 50.0f};
  f.apply();
  // Moved or stationary is decided by comparing the position with the previous frame's, so no new
  // poll is needed in between.
  EXPECT_EQ(f.engine.touches.at(0).phase, vx::TouchPhase::Moved);
  f.in.mouseDown[left] = false;
  f.apply();
  // The touch stays in the list for the frame in which it ends and is gone in the next. Only
  // mouseDown was cleared, so the end does not depend on the release edge.
  EXPECT_EQ(f.engine.touches.at(0).phase, vx::TouchPhase::Ended);
  nextPoll(f.in, f.engine);
  f.apply();
  EXPECT_TRUE(f.engine.touches.empty());
}

}  // namespace
}  // namespace vx::screen
