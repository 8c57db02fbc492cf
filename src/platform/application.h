// What the game asks of the application around it: quitting, the frame-rate target, whether
// the screen may sleep and a replay to watch, and what the front end says it can do.
#pragma once

#include <string>

namespace vx {

struct Application {
  bool quitRequested = false;
  bool screenNeverSleeps = false;
  // A replay the player asked to watch ("last", "stars", "destruction"); the front end takes it
  // and clears it.
  std::string replayRequest;
  // Whether the game can end itself, as its front end states it: a window or a console can, a
  // page in a browser cannot (a tab is the player's to close), so there the game offers no way
  // out.
  bool canQuit = true;
  void quit() { quitRequested = true; }
};

}  // namespace vx
