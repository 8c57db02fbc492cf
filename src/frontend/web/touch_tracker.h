// Fingers on the screen as the browser reports them, event by event between two frames, turned
// into one touch per finger for the coming frame. A finger that lands and lifts between two
// frames still shows as Began in one frame and Ended in the next, so a quick tap is never lost.
#pragma once

#include <map>
#include <vector>

#include "platform/input.h"

namespace vx::web {

class TouchTracker {
 public:
  // Positions in screen pixels from the bottom left, as the engine counts them.
  void down(int id, vx::Vec2 at);
  void move(int id, vx::Vec2 at);
  void up(int id, vx::Vec2 at);
  // The browser took the finger away (a system gesture, an alert): it ends without a tap.
  void cancel(int id);
  // Every finger lifted or taken away at once (the page lost focus).
  void cancelAll();

  // The touches for the coming frame, and the events since the previous call forgotten.
  std::vector<vx::Touch> frame();
  bool empty() const { return fingers_.empty(); }

 private:
  struct Finger {
    vx::Vec2 at{0, 0};
    bool reported = false;  // the frame has seen it begin
    bool moved = false;
    bool lifted = false;
    bool canceled = false;
  };
  std::map<int, Finger> fingers_;
};

}  // namespace vx::web
