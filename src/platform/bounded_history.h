// A record that keeps only its newest entries. The game records sounds and log lines for as long
// as it runs; readers follow along with a cursor, so only what a reader can still ask for is kept
// and memory stays flat over hours of play.
#pragma once

#include <cstddef>
#include <deque>
#include <vector>

namespace vx {

template <class Entry>
class BoundedHistory {
 public:
  explicit BoundedHistory(std::size_t capacity) : capacity_(capacity) {}

  void push(Entry entry) {
    kept_.push_back(std::move(entry));
    if (kept_.size() > capacity_) {
      kept_.pop_front();
      ++dropped_;
    }
  }

  // The kept entries, oldest first.
  const std::deque<Entry>& kept() const { return kept_; }
  // Entries recorded since the reader's cursor, and the cursor moved past them. A reader that
  // fell further behind than the capacity gets what is still kept and `missed` says how many
  // it never saw.
  std::vector<Entry> takeSince(std::size_t& cursor, std::size_t* missed = nullptr) const {
    const std::size_t first = cursor < dropped_ ? dropped_ : cursor;
    if (missed) *missed = first - cursor;
    const auto begin = kept_.begin() + static_cast<std::ptrdiff_t>(first - dropped_);
    std::vector<Entry> fresh(begin, kept_.end());
    cursor = recorded();
    return fresh;
  }
  // How many entries were ever recorded.
  std::size_t recorded() const { return dropped_ + kept_.size(); }
  std::size_t capacity() const { return capacity_; }

 private:
  std::size_t capacity_;
  std::deque<Entry> kept_;
  std::size_t dropped_ = 0;
};

}  // namespace vx
