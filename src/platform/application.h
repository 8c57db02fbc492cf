// What the game asks of the application around it: quitting, the frame-rate target and whether
// the screen may sleep.
#pragma once

namespace vx {

struct Application {
  bool quitRequested = false;
  bool screenNeverSleeps = false;
  void quit() { quitRequested = true; }
};

}  // namespace vx
