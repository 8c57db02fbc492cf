// What the page around the canvas does for the game: its notice line, full screen, the sensor
// permission some browsers ask for, waking the sound, and the page address's options.
#pragma once

#include <string>
#include <string_view>

namespace vx::web {

// Shows a line over the game until the next one (empty hides it).
void showNotice(std::string_view text);
// Whole screen on or off; browsers allow it only inside the handler of a tap, click or key.
void toggleFullscreen();
// The page's full-screen button shows or hides (it would cover the run's pause button), with its
// top `top` CSS pixels from the page's top.
void offerFullscreen(bool offer, float top);
// The note that a newer build is ready (and its reload) may show: in the menus, never in a run.
void offerUpdate(bool offer);
// Asks for the motion sensor where the browser wants the player's leave (iOS); only inside the
// handler of a tap. Elsewhere nothing to ask.
void askForMotion();
enum class MotionLeave { Unknown, Granted, Denied };
MotionLeave motionLeave();
// The browser keeps sound suspended until the player touches, clicks or types.
void wakeSound();
// The page address's options ("?autopilot&seed=7"), each a command-line option ("--autopilot",
// "--seed=7"), space separated.
std::string addressOptions();
// True where the page has a touch screen: the game then names its on-screen controls, else the
// keys, the mouse and the pad.
bool hasTouchScreen();
// True where the motion sensor reports the pull of gravity, not the force holding the phone up.
bool motionReportsGravity();

}  // namespace vx::web
