// The run's actions that the keys, gamepad and window events of the desktop and the page reach:
// pausing through the pause button's path, the bomb, and the ship's sideways input. Operations are
// found by name, so they start working as soon as the game registers them.
#pragma once

#include <glm/glm.hpp>

#include "content/run_start.h"

namespace vx {
class World;
}

namespace vx::screen {

struct Commands;
class MenuFocus;

// The interface manager's "PauseButton" when it has one, else the ship's `Paused` flipped.
void togglePause(vx::World& world);
// Pauses (as the pause button does) a run that is going and not paused already.
void pauseIfRunning(vx::World& world);
// The ship's "DestroyAllEnemies", when it has one. Returns whether it was there.
bool dropBomb(vx::World& world);
void setShipInputX(vx::World& world, float value);
// Tilts the accelerometer so that the ship heads for `targetX` on the track and settles there.
void tiltShipToward(vx::World& world, float targetX);
// The control mode of the run going on: the one chosen at the control choice; buttons (the
// mouse as a pointer) while no run is going.
game::Controls runControls(const vx::World& world);
bool runPaused(const vx::World& world);
// A run has begun: its control was chosen, and the ship is switched on until the scene reloads.
bool runGoing(const vx::World& world);
// Whether the keys and the pad work the buttons on screen: in the menus, and while a run is
// paused or its ship lost; otherwise they steer and fire.
bool menusTakeKeys(const vx::World& world);
// The frame's menu and pause keys: in the menus the focus moves and presses, and Escape (or the
// pad's B) goes back a screen; during a run Escape pauses as the pause button does, and the pad's
// B closes the pause screen again.
void applyMenuKeys(vx::World& world, const Commands& commands, MenuFocus& focus, glm::vec2 screen);

}  // namespace vx::screen
