/*
 * Copies the game's input into a plain snapshot and back. The two functions mirror each other: a
 * field missing from either would leave the live value in place on replay.
 */
#include "platform/replay.h"

namespace vx {

InputState InputState::of(const Input& input) {
  InputState state;
  state.acceleration = input.acceleration;
  state.touches = input.touches;
  state.screenWidth = input.screenWidth;
  state.screenHeight = input.screenHeight;
  state.orientation = input.orientation;
  state.safeInsets = input.safeInsets;
  state.axes = input.axes();
  state.held = input.heldKeys();
  state.pressed = input.pressedKeys();
  state.released = input.releasedKeys();
  return state;
}

void InputState::restore(Input& input) const {
  input.acceleration = acceleration;
  input.touches = touches;
  input.screenWidth = screenWidth;
  input.screenHeight = screenHeight;
  input.orientation = orientation;
  input.safeInsets = safeInsets;
  input.restoreAxes(axes);
  // Held keys alone can't tell which went down or up this frame.
  input.restoreKeys(held, pressed, released);
}

}  // namespace vx
