/*
 * Holds started coroutines and delayed calls, and runs the due ones at the phases of a frame.
 * start runs a routine up to its first wait, and record stamps that wait with the current frame,
 * time and pass. Each phase goes through resumeWhere, which resumes live entries whose wait is due
 * and ends with a sweep. Stopping only marks an entry; sweep or clear destroys its coroutine
 * frame.
 */
#include "platform/scheduler.h"

#include <algorithm>

#include "platform/object.h"
#include "platform/time.h"
#include "platform/type_info.h"

namespace vx {

namespace {
// Float time accumulates rounding; a wait that is due within this much counts as due.
constexpr double kTimeSlack = 1e-6;
}  // namespace

RoutineId Scheduler::start(Component& host, Routine routine, std::string name) {
  if (!routine.valid()) return 0;
  Entry entry;
  entry.id = nextId_++;
  entry.handle = routine.release();
  entry.host = Ref<Component>(host);
  if (Component* owner = entry.handle.promise().owner) {
    entry.owner = Ref<Component>(owner);
    entry.hasOwner = true;
  }
  entry.name = std::move(name);
  const RoutineId id = entry.id;
  entries_.push_back(std::move(entry));
  // A routine runs at once up to its first wait.
  resume(entries_.size() - 1);
  return id;
}

void Scheduler::stop(const Component& host, std::string_view name) {
  for (Entry& entry : entries_) {
    // Marking leaves the vector and the coroutine frame in place, so a routine can stop itself or
    // its siblings while it runs.
    if (entry.host.get() == &host && entry.name == name) entry.stopped = true;
  }
}

void Scheduler::stopAll(const Component& host) {
  for (Entry& entry : entries_) {
    if (entry.host.get() == &host) entry.stopped = true;
  }
}

bool Scheduler::running(RoutineId id) const {
  for (const Entry& entry : entries_) {
    if (entry.id == id) return alive(entry);
  }
  return false;
}

std::size_t Scheduler::routineCount() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [this](const Entry& e) { return alive(e); }));
}

std::size_t Scheduler::routineCount(const Component& host) const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(),
                    [&](const Entry& e) { return e.host.get() == &host && alive(e); }));
}

void Scheduler::invoke(Component& target, const OperationInfo& operation, double delay) {
  // The operation is kept by address, so it must outlive the delay.
  calls_.push_back({Ref<Component>(target), &operation, time_.time + delay, time_.frameCount});
}

bool Scheduler::alive(const Entry& entry) const {
  if (entry.stopped || !entry.handle || entry.handle.done()) return false;
  Component* host = entry.host.get();
  if (!host || !host->object().activeInHierarchy()) return false;
  // An empty owner Ref can mean that there never was an owner or that it was destroyed; hasOwner
  // tells the two apart.
  return !entry.hasOwner || entry.owner;
}

void Scheduler::record(Entry& entry) {
  entry.wait = entry.handle.promise().wait;
  entry.requestFrame = time_.frameCount;
  entry.requestPhase = phase_;
  entry.wakeTime = time_.time + entry.wait.seconds;
}

// The index must still name this entry once the coroutine suspends. A routine may append entries
// or mark them stopped, but a sweep or clear called from inside one would shift or empty the
// vector.
void Scheduler::resume(std::size_t index) {
  // The handle is copied out: resuming may start routines that grow the vector.
  Routine::Handle handle = entries_[index].handle;
  handle.resume();
  Entry& entry = entries_[index];
  if (handle.promise().error) {
    std::exception_ptr error = std::exchange(handle.promise().error, nullptr);
    // Marked before the exception leaves, so that alive turns the entry down and a later sweep
    // frees its frame.
    entry.stopped = true;
    std::rethrow_exception(error);
  }
  if (handle.done()) {
    entry.stopped = true;
    return;
  }
  record(entry);
}

bool Scheduler::due(const Entry& entry, WaitKind phaseKind) const {
  if (entry.wait.kind != phaseKind || entry.requestPhase >= phase_) return false;
  switch (entry.wait.kind) {
    case WaitKind::NextFrame:
      // A wait of one frame asked in frame 7 is due in frame 8, a wait of three in frame 10.
      return time_.frameCount >= entry.requestFrame + entry.wait.frames;
    case WaitKind::Seconds:
      // Five seconds asked at time 10 give a wakeTime of 15, and 14.9999995 already counts as due.
      // The frame test keeps a wait of 0 seconds from ending in the frame that asked.
      return time_.frameCount > entry.requestFrame && time_.time + kTimeSlack >= entry.wakeTime;
    case WaitKind::EndOfFrame:
    case WaitKind::FixedStep:
      return true;
  }
  return false;
}

void Scheduler::resumeWhere(WaitKind kind) {
  ++phase_;
  // Routines started during this pass are appended and wait for a later one.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (alive(entries_[i]) && due(entries_[i], kind)) resume(i);
  }
  sweep();
}

void Scheduler::afterFixedStep() { resumeWhere(WaitKind::FixedStep); }

void Scheduler::afterUpdate() {
  resumeWhere(WaitKind::NextFrame);
  resumeWhere(WaitKind::Seconds);
  // Delayed calls: the list may grow while calls run; new ones wait for a later frame.
  std::vector<Call> dueCalls;
  auto isDue = [this](const Call& call) {
    return time_.frameCount > call.requestFrame && time_.time + kTimeSlack >= call.due;
  };
  for (const Call& call : calls_) {
    if (isDue(call)) dueCalls.push_back(call);
  }
  // Due calls leave the list before any of them runs, so a call that invokes another appends to
  // calls_ while the loop below walks the copies.
  calls_.erase(std::remove_if(calls_.begin(), calls_.end(), isDue), calls_.end());
  // Calls run in order of due time; the stable sort keeps request order among equal times.
  std::stable_sort(dueCalls.begin(), dueCalls.end(),
                   [](const Call& a, const Call& b) { return a.due < b.due; });
  for (const Call& call : dueCalls) {
    if (Component* target = call.target.get()) call.operation->call(*target, {});
  }
}

void Scheduler::endOfFrame() { resumeWhere(WaitKind::EndOfFrame); }

void Scheduler::sweep() {
  auto gone = [this](Entry& entry) {
    if (alive(entry)) return false;
    // An Entry does not free its coroutine when it is destroyed, so erasing it without this would
    // leak the frame.
    if (entry.handle) entry.handle.destroy();
    entry.handle = {};
    return true;
  };
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), gone), entries_.end());
  calls_.erase(
      std::remove_if(calls_.begin(), calls_.end(), [](const Call& c) { return !c.target; }),
      calls_.end());
}

void Scheduler::clear() {
  for (Entry& entry : entries_) {
    if (entry.handle) entry.handle.destroy();
  }
  entries_.clear();
  calls_.clear();
}

}  // namespace vx
