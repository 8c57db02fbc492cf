// A test component that writes every engine hook it receives into a shared journal, so tests
// can read back the order of the frame.
#pragma once

#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/collider.h"
#include "platform/object.h"
#include "platform/overlay.h"

namespace vx::testing {

using Journal = std::vector<std::string>;

// Entries have the form label, dot, event, such as "R.update", so several recorders with different
// labels can share one journal and still be told apart.
class Recorder : public Behaviour<Recorder> {
 public:
  // Not owned. It has to outlive the recorder, because onDestroy still writes to it; while it is
  // null, notes are dropped.
  Journal* journal = nullptr;
  std::string label = "R";

  void note(const std::string& what) {
    if (journal) journal->push_back(label + "." + what);
  }
  void awake() override { note("awake"); }
  void start() override { note("start"); }
  void fixedUpdate() override { note("fixed"); }
  void update() override { note("update"); }
  void lateUpdate() override { note("late"); }
  void onOverlay(Overlay&) override { note("overlay"); }
  void onDestroy() override { note("destroy"); }
  void onTriggerEnter(Collider& other) override { note("enter:" + other.object().name()); }

  // Each note after a co_await marks the point in the frame where the engine resumed the routine.
  Routine waitFrames() {
    note("routine-begin");
    co_await NextFrame{};
    note("routine-frame");
    co_await EndOfFrame{};
    note("routine-end-of-frame");
    co_await NextFixedStep{};
    note("routine-fixed");
  }
  void ping() { note("ping"); }

  static void describe(TypeBuilder<Recorder>& t) {
    // Makes label, ping and waitFrames reachable by name. The journal is not registered, so it has
    // to be set directly in code.
    t.name("Recorder")
        .field("label", &Recorder::label)
        .op("ping", &Recorder::ping)
        .op("waitFrames", &Recorder::waitFrames);
  }
};

}  // namespace vx::testing
