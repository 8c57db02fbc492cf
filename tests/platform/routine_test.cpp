/*
 * Checks when routines and delayed calls run as a world is stepped by hand, one frame at a time. A
 * routine is a coroutine started on a component, its host: it runs at once to its first co_await,
 * and the world's scheduler resumes it in a later frame. Ticker counts how far its routines get,
 * while Recorder writes each phase into a Journal, which shows the order within a frame. Other
 * tests end the work early, by stopping it or by deactivating or destroying an object, and then
 * look at what the scheduler still holds.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/world.h"
#include "support/recorder.h"

namespace vx {
namespace {

using testing::Journal;
using testing::Recorder;

// Sixty of these make up the one second that everySecond waits for.
constexpr float kFrame = 1.0f / 60.0f;

// A component with a few routines of its own.
struct Ticker : Behaviour<Ticker> {
  int ticks = 0;
  int finished = 0;
  // The loop has no end of its own, so the routine lasts until something stops it. It reaches
  // ticks through the component, and resuming it after the Ticker is gone would touch freed
  // memory.
  Routine everySecond() {
    for (;;) {
      co_await WaitSeconds{1};
      ++ticks;
    }
  }
  Routine twoFrames() {
    co_await WaitFrames{2};
    ++finished;
  }
  Routine stopsItself() {
    ++ticks;
    // This also stops the routine that is running. The body still carries on to the next co_await,
    // so its coroutine state has to stay alive until then, and it is not resumed afterwards.
    stopAllRoutines();
    co_await NextFrame{};
    ++ticks;  // never reached
  }
  static void describe(TypeBuilder<Ticker>& t) {
    // startRoutine("everySecond") finds the routine by the name given here. stopsItself is not
    // listed, so its test starts it from a Routine object.
    t.name("Ticker").op("everySecond", &Ticker::everySecond).op("twoFrames", &Ticker::twoFrames);
  }
};

TEST(Routines, RunAtOnceToTheirFirstWaitThenResumeAtEachPhase) {
  World world;
  Journal journal;
  auto& r = world.create("A").add<Recorder>();
  r.journal = &journal;
  r.label = "A";
  // With a fixed step as long as the frame, each frame compared below holds exactly one "A.fixed".
  world.time().fixedDeltaTime = kFrame;
  world.frame(kFrame);
  journal.clear();
  r.startRoutine(r.waitFrames());
  EXPECT_EQ(journal, (Journal{"A.routine-begin"}));
  journal.clear();
  world.frame(kFrame);
  // Next frame: after the steps, before the late step; end of frame: after the overlay.
  EXPECT_EQ(journal, (Journal{"A.fixed", "A.update", "A.routine-frame", "A.late", "A.overlay",
                              "A.routine-end-of-frame"}));
  journal.clear();
  world.frame(kFrame);
  EXPECT_EQ(journal, (Journal{"A.fixed", "A.routine-fixed", "A.update", "A.late", "A.overlay"}));
}

TEST(Routines, WaitScaledSecondsAndFreezeWhileTheTimeScaleIsZero) {
  World world;
  auto& ticker = world.create("T").add<Ticker>();
  ticker.startRoutine(ticker.everySecond());
  for (int i = 0; i < 60; ++i) world.frame(kFrame);
  EXPECT_EQ(ticker.ticks, 1);
  world.time().timeScale = 0;
  for (int i = 0; i < 600; ++i) world.frame(kFrame);
  EXPECT_EQ(ticker.ticks, 1);
  world.time().timeScale = 0.5f;
  // At half speed a frame adds 1/120 of a second, so 119 frames fall just short of the wait and
  // the next one completes it.
  for (int i = 0; i < 119; ++i) world.frame(kFrame);
  EXPECT_EQ(ticker.ticks, 1) << "half speed: a second takes 120 frames";
  world.frame(kFrame);
  EXPECT_EQ(ticker.ticks, 2);
}

TEST(Routines, WaitFramesCountsWholeFrames) {
  World world;
  auto& ticker = world.create("T").add<Ticker>();
  ticker.startRoutine(ticker.twoFrames());
  world.frame(kFrame);
  EXPECT_EQ(ticker.finished, 0);
  world.frame(kFrame);
  EXPECT_EQ(ticker.finished, 1);
}

TEST(Routines, NeverResumeAfterTheirHostIsDestroyed) {
  World world;
  auto& ticker = world.create("T").add<Ticker>();
  ticker.startRoutine(ticker.everySecond());
  world.destroy(ticker.object());
  world.frame(kFrame);
  EXPECT_EQ(world.scheduler().routineCount(), 0u);
  for (int i = 0; i < 120; ++i) world.frame(kFrame);  // ASan would catch a resume
}

TEST(Routines, NeverResumeAfterTheComponentWhoseOperationTheyRunIsGone) {
  World world;
  auto& ticker = world.create("Owner").add<Ticker>();
  auto& host = world.create("Host").add<Recorder>();
  // The host runs the owner's routine, as the interface runs the ship's revive.
  host.startRoutine(ticker.everySecond());
  // The routine counts towards its host, although its body works on the ticker. The host outlives
  // the ticker here, so cleaning up by host alone would leave the routine waiting.
  EXPECT_EQ(world.scheduler().routineCount(host), 1u);
  world.destroy(ticker.object());
  for (int i = 0; i < 120; ++i) world.frame(kFrame);
  EXPECT_EQ(world.scheduler().routineCount(), 0u);
}

TEST(Routines, StopWhenTheHostsObjectIsDeactivated) {
  World world;
  auto& ticker = world.create("T").add<Ticker>();
  ticker.startRoutine(ticker.everySecond());
  ticker.object().setActive(false);
  // Switching the object on again does not bring the routine back; otherwise the 120 frames would
  // give two ticks.
  ticker.object().setActive(true);
  for (int i = 0; i < 120; ++i) world.frame(kFrame);
  EXPECT_EQ(ticker.ticks, 0);
}

TEST(Routines, StartByNameAndStopByNameOrAllAtOnce) {
  World world;
  auto& ticker = world.create("T").add<Ticker>();
  ticker.startRoutine("everySecond");
  ticker.startRoutine(ticker.twoFrames(), "other");
  EXPECT_EQ(world.scheduler().routineCount(ticker), 2u);
  ticker.stopRoutine("everySecond");
  // One frame is not enough for twoFrames to finish, so the one routine left is that one, and only
  // the named one was stopped.
  world.frame(kFrame);
  EXPECT_EQ(world.scheduler().routineCount(ticker), 1u);
  ticker.startRoutine("everySecond");
  ticker.stopAllRoutines();
  world.frame(kFrame);
  EXPECT_EQ(world.scheduler().routineCount(ticker), 0u);
  EXPECT_THROW(ticker.startRoutine("noSuchRoutine"), std::invalid_argument);
}

TEST(Routines, ARoutineMayStopItsOwnHostSafely) {
  World world;
  auto& ticker = world.create("T").add<Ticker>();
  // The lambda only passes on the Routine and is no coroutine itself, so nothing refers to the
  // temporary lambda once this statement ends.
  ticker.startRoutine([](Ticker& self) -> Routine { return self.stopsItself(); }(ticker));
  for (int i = 0; i < 5; ++i) world.frame(kFrame);
  EXPECT_EQ(ticker.ticks, 1);
  EXPECT_EQ(world.scheduler().routineCount(), 0u);
}

TEST(DelayedCalls, RunByNameOnceAfterScaledSecondsAndStandStillAtTimeScaleZero) {
  World world;
  Journal journal;
  auto& r = world.create("A").add<Recorder>();
  r.journal = &journal;
  r.label = "A";
  journal.clear();
  r.invoke("ping", 0.5f);
  world.time().timeScale = 0;
  for (int i = 0; i < 100; ++i) world.frame(kFrame);
  world.time().timeScale = 1;
  // Half a second is 30 frames. The 100 frames at time scale zero add nothing, so the call is
  // still due after 29 more and runs in the next.
  for (int i = 0; i < 29; ++i) world.frame(kFrame);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.ping"), 0);
  world.frame(kFrame);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.ping"), 1);
  for (int i = 0; i < 100; ++i) world.frame(kFrame);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.ping"), 1);
}

TEST(DelayedCalls, AreNeverCancelledButSkipADestroyedTarget) {
  World world;
  Journal journal;
  auto& r = world.create("A").add<Recorder>();
  r.journal = &journal;
  r.label = "A";
  r.invoke("ping", 0.1f);
  r.invoke("ping", 0.2f);
  r.object().setActive(false);  // inactive objects still get their calls
  // Seven frames are about 0.117 seconds, which is past the first call at 0.1 and short of the
  // second at 0.2. The second is then dropped with its target and must not stay in the queue.
  for (int i = 0; i < 7; ++i) world.frame(kFrame);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.ping"), 1);
  world.destroy(r.object());
  for (int i = 0; i < 30; ++i) world.frame(kFrame);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.ping"), 1);
  EXPECT_EQ(world.scheduler().pendingCalls(), 0u);
}

TEST(DelayedCalls, AnUnknownOperationIsAnErrorAtOnce) {
  World world;
  auto& r = world.create("A").add<Recorder>();
  // The name is checked when the call is made, not a second later when it would run, and the log
  // names the misspelt operation.
  EXPECT_THROW(r.invoke("Pnig", 1.0f), std::invalid_argument);
  EXPECT_TRUE(world.log().contains("Pnig"));
}

}  // namespace
}  // namespace vx
