// What the game asks of the application around it: quitting, the frame-rate target, whether
// the screen may sleep and a replay to watch.
#pragma once

#include <string>

namespace vx {

struct Application {
  bool quitRequested = false;
  bool screenNeverSleeps = false;
  // A replay the player asked to watch ("last", "stars", "destruction"); the front end takes it
  // and clears it.
  std::string replayRequest;
  void quit() { quitRequested = true; }
};

}  // namespace vx
