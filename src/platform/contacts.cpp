// The contact system: a sort-and-sweep broadphase over the colliders' world bounds, the exact
// shape test on the candidates, and begin/continue events from comparing with the last step.
//
// The sweep runs along the axis of widest spread (the track's length). Swept alone, every
// collider would meet all those level with it across the track's width, so the sorted list is
// first dealt out into bands across the next-widest axis, keeping the order within each band;
// a collider straddling a band edge goes into each band it touches, and a pair is kept only in
// the band where the overlap of their bounds starts, so no pair is found twice.
#include "platform/contacts.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <utility>

#include "platform/object.h"
#include "platform/shape_overlap.h"

namespace vx {

namespace {

// Bands span a few colliders' widths: narrower ones would copy too many colliders into two
// bands, wider ones would sweep too many candidates together.
constexpr float kBandWidthInColliders = 4;
constexpr int kMaxBands = 256;

bool takesPart(const Collider& collider) {
  const Object& object = collider.object();
  return collider.enabled() && object.activeInHierarchy() && !object.destroyRequested() &&
         !object.isTemplate();
}

std::uint64_t pairKey(std::uint32_t a, std::uint32_t b) {
  if (a > b) std::swap(a, b);
  return static_cast<std::uint64_t>(a) << 32 | b;
}

// Sorts in place by insertion, which is linear when the order barely changed since the last
// step; gives up (leaving a permutation) once it has moved more than `budget` entries.
template <class Entry>
bool insertionSort(std::vector<Entry>& entries, std::size_t budget) {
  std::size_t moves = 0;
  for (std::size_t i = 1; i < entries.size(); ++i) {
    const Entry entry = entries[i];
    std::size_t j = i;
    while (j > 0 && entries[j - 1].lo > entry.lo) {
      entries[j] = entries[j - 1];
      --j;
      if (++moves > budget) {
        entries[j] = entry;
        return false;
      }
    }
    entries[j] = entry;
  }
  return true;
}

void deliverTo(Collider& self, Collider& other, bool trigger, bool begins) {
  // By index: a handler may add components, which wait for the next step's events.
  const auto& components = self.object().components();
  const std::size_t count = components.size();
  for (std::size_t i = 0; i < count && i < components.size(); ++i) {
    Component& component = *components[i];
    if (!component.enabled()) continue;
    if (!trigger) {
      component.onCollisionEnter(other);
    } else if (begins) {
      component.onTriggerEnter(other);
    } else {
      component.onTriggerStay(other);
    }
  }
}

}  // namespace

int Contacts::Bands::of(float x) const {
  // Written so that positions out of range, infinite or not a number still land in a band.
  const float place = (x - origin) * perWidth;
  if (!(place > 0)) return 0;
  if (place >= static_cast<float>(count - 1)) return count - 1;
  return static_cast<int>(place);
}

void Contacts::add(Collider& collider) {
  if (collider.contactIndex_ != Collider::kNotJoined) return;
  std::uint32_t slot = 0;
  if (freeSlots_.empty()) {
    slot = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back(&collider);
    order_.push_back(slot);
  } else {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
    slots_[slot] = &collider;
  }
  collider.contactIndex_ = slot;
  collider.contactSerial_ = nextSerial_++;
}

void Contacts::remove(Collider& collider) {
  if (collider.contactIndex_ == Collider::kNotJoined) return;
  slots_[collider.contactIndex_] = nullptr;
  freeSlots_.push_back(static_cast<std::uint32_t>(collider.contactIndex_));
  if (delivering_) left_.push_back(collider.contactSerial_);
  collider.contactIndex_ = Collider::kNotJoined;
  collider.contactSerial_ = 0;
}

bool Contacts::touching(const Collider& a, const Collider& b) const {
  if (a.contactSerial_ == 0 || b.contactSerial_ == 0) return false;
  return std::binary_search(current_.begin(), current_.end(),
                            pairKey(a.contactSerial_, b.contactSerial_));
}

void Contacts::step() {
  gather();
  sortSweep();
  splitIntoBands();
  sweep();
  compareWithLastStep();
  deliver();
}

void Contacts::gather() {
  // In slot order, which roughly follows the colliders' places in memory.
  items_.clear();
  slotEntries_.resize(slots_.size());
  const int third = 3 - axis_ - bandAxis_;
  double sum[3] = {0, 0, 0};
  double squares[3] = {0, 0, 0};
  bandAxisMin_ = std::numeric_limits<float>::infinity();
  bandAxisMax_ = -std::numeric_limits<float>::infinity();
  bandAxisExtent_ = 0;
  for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
    SweepEntry& entry = slotEntries_[slot];
    entry.item = kSittingOut;
    Collider* collider = slots_[slot];
    if (!collider || !takesPart(*collider)) continue;
    const Collider::WorldShape shape = collider->worldShape();
    const Vec3& low = shape.boundsMin;
    const Vec3& high = shape.boundsMax;
    // A position that is not a number cannot be sorted; such a collider meets nothing.
    if (!(low[axis_] <= high[axis_])) continue;
    entry = {low[axis_],
             high[axis_],
             low[bandAxis_],
             high[bandAxis_],
             low[third],
             high[third],
             static_cast<std::uint32_t>(items_.size()),
             static_cast<std::uint32_t>(slot)};
    items_.push_back(
        {collider, &collider->object(), collider->contactSerial_, collider->isTrigger, shape});
    bandAxisMin_ = std::min(bandAxisMin_, entry.minA);
    bandAxisMax_ = std::max(bandAxisMax_, entry.maxA);
    bandAxisExtent_ += double{entry.maxA} - double{entry.minA};
    for (int axis = 0; axis < 3; ++axis) {
      const double centre = 0.5 * (double{low[axis]} + double{high[axis]});
      sum[axis] += centre;
      squares[axis] += centre * centre;
    }
  }
  if (items_.empty()) return;

  // From the next step, sweep along the axis where the colliders are spread widest and band the
  // next-widest; a clear margin is needed to change the sweep axis, since that costs a full sort.
  const double n = static_cast<double>(items_.size());
  double spread[3];
  for (int axis = 0; axis < 3; ++axis) {
    const double mean = sum[axis] / n;
    spread[axis] = squares[axis] / n - mean * mean;
  }
  int widest = axis_;
  for (int axis = 0; axis < 3; ++axis) {
    if (spread[axis] > spread[widest]) widest = axis;
  }
  nextAxis_ = widest != axis_ && spread[widest] > 1.25 * spread[axis_] ? widest : axis_;
  const int first = (nextAxis_ + 1) % 3;
  const int second = (nextAxis_ + 2) % 3;
  nextBandAxis_ = spread[second] > spread[first] ? second : first;
}

void Contacts::sortSweep() {
  // Laid out in the last step's order, so the sort has little to do.
  sorted_.clear();
  idle_.clear();
  for (const std::uint32_t slot : order_) {
    const SweepEntry& entry = slotEntries_[slot];
    if (entry.item == kSittingOut) {
      idle_.push_back(slot);
    } else {
      sorted_.push_back({entry.lo, slot});
    }
  }
  if (sortedAxis_ != axis_ || !insertionSort(sorted_, 8 * sorted_.size() + 64)) {
    std::sort(sorted_.begin(), sorted_.end(),
              [](const SortKey& x, const SortKey& y) { return x.lo < y.lo; });
  }
  sortedAxis_ = axis_;

  // Keep this order for the next step; slots sitting out go last.
  std::size_t index = 0;
  for (const SortKey& key : sorted_) order_[index++] = key.slot;
  for (const std::uint32_t slot : idle_) order_[index++] = slot;
}

void Contacts::splitIntoBands() {
  bands_ = Bands{};
  if (!sorted_.empty()) {
    const double meanExtent = bandAxisExtent_ / static_cast<double>(sorted_.size());
    const double range = double{bandAxisMax_} - double{bandAxisMin_};
    const double width = std::max({kBandWidthInColliders * meanExtent, range / kMaxBands, 1e-3});
    if (std::isfinite(range) && std::isfinite(width)) {
      bands_.origin = bandAxisMin_;
      bands_.perWidth = static_cast<float>(1 / width);
      bands_.count = std::clamp(static_cast<int>(range / width) + 1, 1, kMaxBands);
    }
  }
  const auto bandCount = static_cast<std::size_t>(bands_.count);

  // A counting sort by band, which keeps the sweep order within each band.
  bandStart_.assign(bandCount + 1, 0);
  bandRanges_.resize(2 * sorted_.size());
  for (std::size_t i = 0; i < sorted_.size(); ++i) {
    const SweepEntry& entry = slotEntries_[sorted_[i].slot];
    const int first = bands_.of(entry.minA);
    const int last = bands_.of(entry.maxA);
    bandRanges_[2 * i] = static_cast<std::uint16_t>(first);
    bandRanges_[2 * i + 1] = static_cast<std::uint16_t>(last);
    for (int band = first; band <= last; ++band) ++bandStart_[band + 1];
  }
  for (std::size_t band = 0; band < bandCount; ++band) bandStart_[band + 1] += bandStart_[band];
  banded_.resize(bandStart_[bandCount]);
  bandFill_.assign(bandStart_.begin(), bandStart_.end() - 1);
  for (std::size_t i = 0; i < sorted_.size(); ++i) {
    const SweepEntry& entry = slotEntries_[sorted_[i].slot];
    for (int band = bandRanges_[2 * i]; band <= bandRanges_[2 * i + 1]; ++band) {
      banded_[bandFill_[band]++] = entry;
    }
  }
}

void Contacts::sweep() {
  pairs_.clear();
  for (int band = 0; band < bands_.count; ++band) {
    const std::size_t end = bandStart_[band + 1];
    for (std::size_t i = bandStart_[band]; i < end; ++i) {
      const SweepEntry& e = banded_[i];
      for (std::size_t j = i + 1; j < end; ++j) {
        const SweepEntry& f = banded_[j];
        if (f.lo > e.hi) break;
        // Written as intersections, each test takes one branch the predictor can follow, where
        // the two sides of an interval would take two it can't.
        const float overlapStart = std::max(f.minA, e.minA);
        if (overlapStart > std::min(f.maxA, e.maxA)) continue;
        if (std::max(f.minB, e.minB) > std::min(f.maxB, e.maxB)) continue;
        if (bands_.of(overlapStart) != band) continue;
        const Item& x = items_[e.item];
        const Item& y = items_[f.item];
        if (x.object == y.object || !overlaps(x.shape, y.shape)) continue;
        const bool xFirst = x.serial < y.serial;
        const Item& first = xFirst ? x : y;
        const Item& second = xFirst ? y : x;
        pairs_.push_back({pairKey(x.serial, y.serial), first.collider, second.collider,
                          first.serial, second.serial, x.trigger || y.trigger, false});
      }
    }
  }
  axis_ = nextAxis_;
  bandAxis_ = nextBandAxis_;
}

void Contacts::compareWithLastStep() {
  // Serial order makes the delivery order independent of where the colliders happen to be.
  std::sort(pairs_.begin(), pairs_.end(),
            [](const Pair& p, const Pair& q) { return p.key < q.key; });
  next_.clear();
  auto previous = current_.begin();
  for (Pair& pair : pairs_) {
    while (previous != current_.end() && *previous < pair.key) ++previous;
    pair.begins = previous == current_.end() || *previous != pair.key;
    next_.push_back(pair.key);
  }
  current_.swap(next_);
}

bool Contacts::leftDuringDelivery(std::uint32_t serial) const {
  return std::find(left_.begin(), left_.end(), serial) != left_.end();
}

void Contacts::deliver() {
  // Handlers run against this snapshot: they may destroy, switch off, create or move things.
  // A pair whose collider or object dropped out meanwhile is skipped and forgotten, so it begins
  // afresh if it still overlaps once back.
  delivering_ = true;
  left_.clear();
  dropped_.clear();
  for (const Pair& pair : pairs_) {
    if (!pair.trigger && !pair.begins) continue;
    if (leftDuringDelivery(pair.firstSerial) || leftDuringDelivery(pair.secondSerial) ||
        !takesPart(*pair.first) || !takesPart(*pair.second)) {
      dropped_.push_back(pair.key);
      continue;
    }
    deliverTo(*pair.first, *pair.second, pair.trigger, pair.begins);
    // Only a collider freed outright (not merely asked to be destroyed) stops the other half.
    if (leftDuringDelivery(pair.firstSerial) || leftDuringDelivery(pair.secondSerial)) continue;
    deliverTo(*pair.second, *pair.first, pair.trigger, pair.begins);
  }
  delivering_ = false;

  if (!dropped_.empty()) {
    next_.clear();
    std::set_difference(current_.begin(), current_.end(), dropped_.begin(), dropped_.end(),
                        std::back_inserter(next_));
    current_.swap(next_);
  }
}

}  // namespace vx
