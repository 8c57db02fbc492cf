/*
 * Settings changes pass from the game's thread to one writer thread through a single pending
 * batch. A commit merges into that batch under the mutex and wakes the thread, which takes the
 * batch whole, writes it with the mutex released, and on a refusal puts it back under whatever
 * arrived meanwhile. The medium itself is used without the mutex during a write, so loading has to
 * come before the first commit.
 */
#include "frontend/store_keeping/background_writer.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace vx::store_keeping {

// A key ends in at most one of the two maps, since the newer action erases the older. With "a"
// pending as changed, a later delete of "a" leaves only the delete; a change after that leaves
// only the change.
void BackgroundWriter::Batch::add(Batch later) {
  // A later wipe makes everything pending pointless, so it replaces the batch along with its own
  // changes. Without one, a wipe already pending here stays set.
  if (later.deleteAll) {
    *this = std::move(later);
    return;
  }
  for (auto& [key, gone] : later.deleted) {
    changed.erase(key);
    deleted.insert_or_assign(key, gone);
  }
  for (auto& [key, value] : later.changed) {
    deleted.erase(key);
    changed.insert_or_assign(key, std::move(value));
  }
}

BackgroundWriter::BackgroundWriter(std::unique_ptr<SettingsBackend> medium)
    : BackgroundWriter(std::move(medium), Timing{}) {}

BackgroundWriter::BackgroundWriter(std::unique_ptr<SettingsBackend> medium, Timing timing)
    : medium_(std::move(medium)), timing_(timing), thread_([this] { run(); }) {}

BackgroundWriter::~BackgroundWriter() {
  // This wait must come before stopping_ is set: the thread returns on stopping_ without writing
  // what is pending.
  const bool saved = waitUntilWritten(timing_.finalWait);
  std::size_t lost = 0;
  std::string reason;
  {
    std::lock_guard<std::mutex> hold(mutex_);
    stopping_ = true;
    lost = pending_.changed.size() + pending_.deleted.size() + (pending_.deleteAll ? 1 : 0);
    reason = lastReason_;
  }
  wake_.notify_all();
  thread_.join();
  // The game's own log is gone by now; standard error is the last place left to say it.
  if (!saved && lost > 0) {
    std::fprintf(stderr, "vantraxis: settings: %zu change(s) could not be saved%s%s\n", lost,
                 reason.empty() ? "" : ": ", reason.c_str());
  }
}

SettingsBackend::Values BackgroundWriter::loadAll() {
  // Read before any write is handed over; the thread touches the medium only to write.
  std::lock_guard<std::mutex> hold(mutex_);
  return medium_->loadAll();
}

bool BackgroundWriter::commit(const Values& changed,
                              const std::map<std::string, bool, std::less<>>& deleted,
                              bool deleteAll) {
  {
    std::lock_guard<std::mutex> hold(mutex_);
    pending_.add(Batch{changed, deleted, deleteAll});
  }
  wake_.notify_all();
  return true;
}

bool BackgroundWriter::waitUntilWritten(Clock::duration timeout) {
  std::unique_lock<std::mutex> hold(mutex_);
  // Both conditions are needed, because the batch has already left pending_ while it is being
  // written.
  return written_.wait_for(hold, timeout, [this] { return pending_.empty() && !writing_; });
}

BackgroundWriter::News BackgroundWriter::takeNews() {
  std::lock_guard<std::mutex> hold(mutex_);
  return std::exchange(news_, News{});
}

void BackgroundWriter::run() {
  std::unique_lock<std::mutex> hold(mutex_);
  for (;;) {
    const auto due = [this] {
      return stopping_ || (!pending_.empty() && Clock::now() >= retryAt_);
    };
    if (pending_.empty()) {
      wake_.wait(hold, [this] { return stopping_ || !pending_.empty(); });
    }
    // After a refusal, new commits wake the thread but do not shorten the delay; only the retry
    // time or the end does.
    if (!due()) wake_.wait_until(hold, retryAt_, due);
    if (!due()) continue;
    if (stopping_) return;
    // Taking the whole batch and unlocking lets commit go on filling a fresh one during a slow
    // write.
    Batch batch = std::exchange(pending_, Batch{});
    writing_ = true;
    hold.unlock();
    const bool ok = medium_->commit(batch.changed, batch.deleted, batch.deleteAll);
    const std::string reason = ok ? std::string() : medium_->lastError();
    hold.lock();
    writing_ = false;
    const Clock::time_point now = Clock::now();
    if (ok) {
      // Recovery is news only if the failure was reported, so brief refusals pass silently.
      if (failureReported_) news_.savingAgain = true;
      failingSince_.reset();
      failureReported_ = false;
      lastReason_.clear();
      written_.notify_all();
      continue;
    }
    // What came in meanwhile is newer than the refused batch, so it goes on top.
    batch.add(std::exchange(pending_, Batch{}));
    pending_ = std::move(batch);
    lastReason_ = reason.empty() ? "the store refused the write" : reason;
    // With the default timing and instant refusals, the delays are 200, 400, 800, 1600 and then
    // 2000 ms, so the sixth refusal in a row comes about 5 s after the first and is the one
    // reported.
    if (!failingSince_) {
      failingSince_ = now;
      retryDelay_ = timing_.firstRetry;
    } else {
      retryDelay_ = std::min(retryDelay_ * 2, timing_.longestRetry);
    }
    retryAt_ = now + retryDelay_;
    if (!failureReported_ && now - *failingSince_ >= timing_.lastingAfter) {
      failureReported_ = true;
      news_.lastingFailure = lastReason_;
    }
  }
}

}  // namespace vx::store_keeping
