// Contact detection: after each fixed step it finds the overlapping pairs of switched-on
// colliders, and tells both objects' components when a pair begins (trigger overlap or solid
// collision) and, for triggers, while it continues. A broadphase keeps the cost near linear.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/collider.h"

namespace vx {

class Object;

class Contacts {
 public:
  // Colliders join when their object wakes and leave when destroyed.
  void add(Collider& collider);
  void remove(Collider& collider);

  // Finds this step's pairs and delivers begin and continue events.
  void step();

  std::size_t colliderCount() const { return slots_.size() - freeSlots_.size(); }
  // Pairs overlapping after the last step.
  std::size_t activePairs() const { return current_.size(); }
  // Whether the two were touching after the last step.
  bool touching(const Collider& a, const Collider& b) const;

 private:
  // A collider taking part in this step, with what the sweep and the delivery need of it.
  struct Item {
    Collider* collider;
    const Object* object;
    std::uint32_t serial;
    bool trigger;
    Collider::WorldShape shape;
  };
  // An item's bounds: on the sweep axis, on the band axis, and on the third axis.
  struct SweepEntry {
    float lo, hi;
    float minA, maxA;
    float minB, maxB;
    std::uint32_t item;  // or kSittingOut
    std::uint32_t slot;
  };
  // An overlapping pair, the collider with the lower serial first.
  struct Pair {
    std::uint64_t key;
    Collider* first;
    Collider* second;
    std::uint32_t firstSerial;
    std::uint32_t secondSerial;
    bool trigger;
    bool begins;
  };
  // Strips across the band axis, each swept on its own (see contacts.cpp).
  struct Bands {
    float origin = 0;
    float perWidth = 1;  // bands per unit of length
    int count = 1;
    int of(float x) const;
  };

  void gather();
  void sortSweep();
  void splitIntoBands();
  void sweep();
  void compareWithLastStep();
  void deliver();
  bool leftDuringDelivery(std::uint32_t serial) const;

  static constexpr std::uint32_t kSittingOut = static_cast<std::uint32_t>(-1);

  // A joined collider keeps its slot (its contactIndex_) until it leaves; free slots are reused.
  std::vector<Collider*> slots_;
  std::vector<std::uint32_t> freeSlots_;
  // Every slot once, in the order of the last sweep, so the next sort has little to do.
  std::vector<std::uint32_t> order_;
  std::uint32_t nextSerial_ = 1;
  int axis_ = 2;         // the sweep axis of this step
  int bandAxis_ = 0;     // the axis cut into bands
  int sortedAxis_ = -1;  // the axis order_ is sorted along
  int nextAxis_ = 2;     // chosen from this step's spread, for the next one
  int nextBandAxis_ = 0;
  // Keys of the pairs touching after the last step, sorted.
  std::vector<std::uint64_t> current_;

  // Scratch, kept between steps so a step allocates nothing once warmed up.
  std::vector<Item> items_;
  std::vector<SweepEntry> slotEntries_;  // by slot
  // The sort moves only these, in the order of the last step.
  struct SortKey {
    float lo;
    std::uint32_t slot;
  };
  std::vector<SortKey> sorted_;
  std::vector<std::uint16_t> bandRanges_;  // first and last band of each sorted entry
  std::vector<std::uint32_t> idle_;        // slots sitting out this step
  Bands bands_;
  float bandAxisMin_ = 0;
  float bandAxisMax_ = 0;
  double bandAxisExtent_ = 0;  // summed over the items
  std::vector<std::uint32_t> bandStart_;
  std::vector<std::uint32_t> bandFill_;
  std::vector<SweepEntry> banded_;
  std::vector<Pair> pairs_;
  std::vector<std::uint64_t> next_;
  std::vector<std::uint64_t> dropped_;
  std::vector<std::uint32_t> left_;
  bool delivering_ = false;
};

}  // namespace vx
