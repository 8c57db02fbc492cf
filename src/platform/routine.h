// Resumable routines: C++20 coroutines that a component hosts and the scheduler resumes at the
// frame's phases. A routine is started with `co_await`-able waits inside it:
//
//   vx::Routine SpeedChanging() {
//     while (!stop) { co_await vx::WaitSeconds{5}; speed += 10; }
//   }
//
// A routine written as a member function of a component remembers that component, and the
// scheduler never resumes it once either that component or its host is gone.
#pragma once

#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

namespace vx {

class Component;

enum class WaitKind { NextFrame, Seconds, EndOfFrame, FixedStep };

struct WaitRequest {
  WaitKind kind = WaitKind::NextFrame;
  double seconds = 0;  // for Seconds: scaled seconds
  int frames = 1;      // for NextFrame: how many frames
};

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    promise_type() = default;
    // Member-function routines of a component record it, so they die with it.
    template <class Self, class... Args>
    requires std::is_base_of_v<Component, std::remove_cvref_t<Self>>
    explicit promise_type(Self& self, Args&...) : owner(&self) {}

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Component* owner = nullptr;
    WaitRequest wait;
    std::exception_ptr error;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { destroy(); }

  bool valid() const { return static_cast<bool>(handle_); }
  // Hands the coroutine to the scheduler, which then owns it.
  Handle release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  void destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

namespace detail {
struct WaitAwaiter {
  WaitRequest request;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept { handle.promise().wait = request; }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Waits `seconds` of scaled time; never resumes in the frame that asked, and stands still while
// the time scale is 0.
struct WaitSeconds {
  double seconds;
  detail::WaitAwaiter operator co_await() const { return {{WaitKind::Seconds, seconds, 1}}; }
};
// Waits until the routine phase of the next frame (or `count` frames on).
struct WaitFrames {
  int count = 1;
  detail::WaitAwaiter operator co_await() const { return {{WaitKind::NextFrame, 0, count}}; }
};
using NextFrame = WaitFrames;
// Waits until the end of this frame, after drawing.
struct EndOfFrame {
  detail::WaitAwaiter operator co_await() const { return {{WaitKind::EndOfFrame, 0, 1}}; }
};
// Waits until after the next fixed step and its contacts.
struct NextFixedStep {
  detail::WaitAwaiter operator co_await() const { return {{WaitKind::FixedStep, 0, 1}}; }
};

}  // namespace vx
