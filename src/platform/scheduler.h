// Runs the routines and delayed calls of components at the frame's phases. It holds each
// routine's host and owner weakly: a routine whose host or owner is gone is destroyed unresumed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"

namespace vx {

struct OperationInfo;
struct Time;

class Scheduler {
 public:
  explicit Scheduler(const Time& time) : time_(time) {}
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  ~Scheduler() { clear(); }

  RoutineId start(Component& host, Routine routine, std::string name);
  void stop(const Component& host, std::string_view name);
  void stopAll(const Component& host);
  bool running(RoutineId id) const;
  // Routines still alive, in all or hosted by one component.
  std::size_t routineCount() const;
  std::size_t routineCount(const Component& host) const;
  // Routine frames still held, alive or waiting for the sweep; equal to routineCount() after it.
  std::size_t framesHeld() const { return entries_.size(); }

  void invoke(Component& target, const OperationInfo& operation, double delay);
  std::size_t pendingCalls() const { return calls_.size(); }

  // The phases, called by the World in frame order.
  void afterFixedStep();
  void afterUpdate();  // routines waiting for frames or seconds, then due delayed calls
  void endOfFrame();
  // Drops routines whose host or owner is gone or whose host's object went inactive.
  void sweep();
  // Destroys every routine and call (when the world ends).
  void clear();

 private:
  struct Entry {
    RoutineId id = 0;
    Routine::Handle handle;
    Ref<Component> host;
    Ref<Component> owner;
    bool hasOwner = false;
    std::string name;
    WaitRequest wait;
    std::int64_t requestFrame = 0;
    std::uint64_t requestPhase = 0;
    double wakeTime = 0;
    bool stopped = false;
  };
  struct Call {
    Ref<Component> target;
    const OperationInfo* operation = nullptr;
    double due = 0;
    std::int64_t requestFrame = 0;
  };

  void resumeWhere(WaitKind kind);
  bool alive(const Entry& entry) const;
  bool due(const Entry& entry, WaitKind phaseKind) const;
  void record(Entry& entry);
  void resume(std::size_t index);

  const Time& time_;
  std::vector<Entry> entries_;
  std::vector<Call> calls_;
  RoutineId nextId_ = 1;
  std::uint64_t phase_ = 0;
};

}  // namespace vx
