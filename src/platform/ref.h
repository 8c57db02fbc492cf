// References to objects and components that read as empty once the target is destroyed, so game
// code can hold them across frames without ever dangling.
#pragma once

#include <cassert>
#include <memory>

namespace vx {

// Anything a Ref can point at. Destroying it expires its anchor, which every Ref checks.
class Tracked {
 public:
  Tracked() : anchor_(std::make_shared<char>()) {}
  // A copy is a new thing: it gets an anchor of its own.
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }
  ~Tracked() = default;

  std::weak_ptr<const char> anchor() const { return anchor_; }

 private:
  std::shared_ptr<char> anchor_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : ptr_(target) {
    if (target) anchor_ = static_cast<const Tracked*>(target)->anchor();
  }
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return ptr_ && !anchor_.expired() ? ptr_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const {
    T* target = get();
    assert(target && "dereferenced an empty Ref");
    return target;
  }
  T& operator*() const { return *operator->(); }
  void reset() { *this = Ref(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  std::weak_ptr<const char> anchor_;
  T* ptr_ = nullptr;
};

}  // namespace vx
