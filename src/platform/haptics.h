// The device's vibration motor, for the few moments a player should feel in the hand. Only a
// front end whose device can vibrate gives it a backend; everywhere else (the desktop, the
// headless runner) there is none, and a request goes nowhere.
#pragma once

#include <memory>
#include <span>

namespace vx {

class HapticsBackend {
 public:
  virtual ~HapticsBackend() = default;
  // Milliseconds on, off, on ... from now; a new pattern cuts short one still playing.
  virtual void vibrate(std::span<const int> pattern) = 0;
};

class Haptics {
 public:
  void setBackend(std::unique_ptr<HapticsBackend> backend) { backend_ = std::move(backend); }
  // Whether anything can be felt here: the game offers its switch only then.
  bool available() const { return backend_ != nullptr; }
  void vibrate(std::span<const int> pattern);

 private:
  std::unique_ptr<HapticsBackend> backend_;
};

}  // namespace vx
