/*
 * Collects finger events into one record per identifier and turns those records into touches once
 * a frame. Lifting or cancelling only marks a record; frame() erases it after reporting its end,
 * so a finger's Began always precedes its Ended or Canceled.
 */
#include "frontend/web/touch_tracker.h"

namespace vx::web {

void TouchTracker::down(int id, vx::Vec2 at) {
  Finger& finger = fingers_[id];
  // Browsers reuse identifiers: a finger that lands under the identifier of one whose lifting
  // the frame has not seen yet takes its place, and the game sees one touch carry on.
  finger = Finger{};
  finger.at = at;
}

void TouchTracker::move(int id, vx::Vec2 at) {
  const auto found = fingers_.find(id);
  // A late move must not shift the position at which the finger lifted.
  if (found == fingers_.end() || found->second.lifted) return;
  if (found->second.at.x != at.x || found->second.at.y != at.y) found->second.moved = true;
  found->second.at = at;
}

void TouchTracker::up(int id, vx::Vec2 at) {
  const auto found = fingers_.find(id);
  if (found == fingers_.end()) return;
  found->second.at = at;
  found->second.lifted = true;
}

void TouchTracker::cancel(int id) {
  const auto found = fingers_.find(id);
  if (found == fingers_.end()) return;
  found->second.lifted = true;
  found->second.canceled = true;
}

void TouchTracker::cancelAll() {
  for (auto& entry : fingers_) {
    entry.second.lifted = true;
    entry.second.canceled = true;
  }
}

std::vector<vx::Touch> TouchTracker::frame() {
  std::vector<vx::Touch> touches;
  for (auto it = fingers_.begin(); it != fingers_.end();) {
    Finger& finger = it->second;
    vx::TouchPhase phase = vx::TouchPhase::Stationary;
    // Began outranks the other phases: a lift already recorded waits for the next call.
    if (!finger.reported) {
      phase = vx::TouchPhase::Began;
    } else if (finger.lifted) {
      phase = finger.canceled ? vx::TouchPhase::Canceled : vx::TouchPhase::Ended;
    } else if (finger.moved) {
      phase = vx::TouchPhase::Moved;
    }
    touches.push_back({it->first, phase, finger.at});
    // Taken before reported is set: a tap within one frame gives Began now, stays in the map, and
    // gives Ended next time.
    const bool gone = finger.reported && finger.lifted;
    finger.reported = true;
    finger.moved = false;
    it = gone ? fingers_.erase(it) : std::next(it);
  }
  return touches;
}

}  // namespace vx::web
