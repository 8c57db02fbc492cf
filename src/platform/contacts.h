// Contact detection: after each fixed step it finds the overlapping pairs of switched-on
// colliders, and tells both objects' components when a pair begins (trigger overlap or solid
// collision) and, for triggers, while it continues. A broadphase keeps the cost near linear.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>

namespace vx {

class Collider;

class Contacts {
 public:
  // Colliders join when their object wakes and leave when destroyed.
  void add(Collider& collider);
  void remove(Collider& collider);

  // Finds this step's pairs and delivers begin and continue events.
  void step();

  std::size_t colliderCount() const { return colliders_.size(); }
  // Pairs overlapping after the last step.
  std::size_t activePairs() const { return current_.size(); }
  // Whether the two were touching after the last step.
  bool touching(const Collider& a, const Collider& b) const;

 private:
  struct PairHash {
    std::size_t operator()(std::uint64_t key) const {
      return static_cast<std::size_t>(key * 0x9e3779b97f4a7c15ull >> 7);
    }
  };
  std::vector<Collider*> colliders_;
  // Each collider has a serial that is never reused, so a pair key never aliases a new collider.
  std::unordered_set<std::uint64_t, PairHash> current_;
  std::vector<std::uint32_t> serials_;
  std::uint32_t nextSerial_ = 1;
};

}  // namespace vx
