/*
 * Feeds finger events into a TouchTracker and checks the phases that each frame hands out. Events
 * gather between frames; frame() reports them and moves the fingers on, from Began through
 * Stationary or Moved to one last Ended or Canceled, after which the finger is gone. Reading
 * therefore also advances the tracker, so the order of events and reads matters in these tests.
 */
#include "frontend/web/touch_tracker.h"

#include <gtest/gtest.h>

#include <vector>

namespace vx::web {
namespace {

using Phases = std::vector<std::pair<int, vx::TouchPhase>>;

// Each call uses up one frame of the tracker, so two calls in a row see two different frames.
Phases phases(TouchTracker& tracker) {
  Phases out;
  for (const vx::Touch& touch : tracker.frame()) out.emplace_back(touch.id, touch.phase);
  return out;
}

TEST(TouchTracker, ATapBetweenTwoFramesBeginsInOneAndEndsInTheNext) {
  TouchTracker tracker;
  tracker.down(3, {10, 20});
  // The lift comes before any frame has seen the finger, yet Began must not be lost: Ended waits
  // for the second frame and the third is empty.
  tracker.up(3, {10, 20});
  EXPECT_EQ(phases(tracker), (Phases{{3, vx::TouchPhase::Began}}));
  EXPECT_EQ(phases(tracker), (Phases{{3, vx::TouchPhase::Ended}}));
  EXPECT_TRUE(phases(tracker).empty());
  EXPECT_TRUE(tracker.empty());
}

TEST(TouchTracker, AHeldFingerStaysThenMovesThenEndsWhereItLifted) {
  TouchTracker tracker;
  tracker.down(0, {10, 20});
  EXPECT_EQ(phases(tracker), (Phases{{0, vx::TouchPhase::Began}}));
  EXPECT_EQ(phases(tracker), (Phases{{0, vx::TouchPhase::Stationary}}));
  tracker.move(0, {10, 20});  // no change of place is no move
  EXPECT_EQ(phases(tracker), (Phases{{0, vx::TouchPhase::Stationary}}));
  tracker.move(0, {30, 40});
  EXPECT_EQ(phases(tracker), (Phases{{0, vx::TouchPhase::Moved}}));
  EXPECT_EQ(phases(tracker), (Phases{{0, vx::TouchPhase::Stationary}}));
  tracker.up(0, {35, 45});
  const std::vector<vx::Touch> last = tracker.frame();
  ASSERT_EQ(last.size(), 1u);
  EXPECT_EQ(last[0].phase, vx::TouchPhase::Ended);
  EXPECT_EQ(last[0].position, vx::Vec2(35, 45));
}

TEST(TouchTracker, FingersKeepTheirOwnPhases) {
  TouchTracker tracker;
  tracker.down(1, {0, 0});
  // Uses up finger 1's Began frame, so that the move below can show as Moved.
  phases(tracker);
  tracker.down(2, {50, 50});
  tracker.move(1, {5, 0});
  EXPECT_EQ(phases(tracker), (Phases{{1, vx::TouchPhase::Moved}, {2, vx::TouchPhase::Began}}));
  tracker.up(1, {5, 0});
  EXPECT_EQ(phases(tracker), (Phases{{1, vx::TouchPhase::Ended}, {2, vx::TouchPhase::Stationary}}));
  EXPECT_EQ(phases(tracker), (Phases{{2, vx::TouchPhase::Stationary}}));
}

TEST(TouchTracker, TakenAwayFingersAreCanceledNotEnded) {
  TouchTracker tracker;
  tracker.down(1, {0, 0});
  tracker.down(2, {1, 1});
  tracker.down(3, {2, 2});
  phases(tracker);
  tracker.cancel(1);
  EXPECT_EQ(phases(tracker), (Phases{{1, vx::TouchPhase::Canceled},
                                     {2, vx::TouchPhase::Stationary},
                                     {3, vx::TouchPhase::Stationary}}));
  // Finger 1 was reported canceled and dropped in the frame before, so just 2 and 3 are left to
  // cancel.
  tracker.cancelAll();
  EXPECT_EQ(phases(tracker),
            (Phases{{2, vx::TouchPhase::Canceled}, {3, vx::TouchPhase::Canceled}}));
  EXPECT_TRUE(tracker.empty());
}

TEST(TouchTracker, EventsForFingersItNeverSawChangeNothing) {
  TouchTracker tracker;
  tracker.move(4, {1, 1});
  tracker.up(5, {1, 1});
  tracker.cancel(6);
  EXPECT_TRUE(phases(tracker).empty());
}

TEST(TouchTracker, AMoveAfterTheLiftDoesNotReviveTheFinger) {
  TouchTracker tracker;
  tracker.down(1, {0, 0});
  phases(tracker);
  tracker.up(1, {3, 3});
  // The position stays at the lift's (3, 3), not the late move's (9, 9).
  tracker.move(1, {9, 9});
  const std::vector<vx::Touch> last = tracker.frame();
  ASSERT_EQ(last.size(), 1u);
  EXPECT_EQ(last[0].phase, vx::TouchPhase::Ended);
  EXPECT_EQ(last[0].position, vx::Vec2(3, 3));
}

}  // namespace
}  // namespace vx::web
