// Saves off the frame: the store hands a copy of what changed to a writer thread and carries on
// at once, so a slow disk or another program holding the database never stalls a frame. Refused
// writes are kept and tried again; a failure that lasts is reported once, for the front end to
// tell the player.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/settings_store.h"

namespace vx::store_keeping {

class BackgroundWriter final : public SettingsBackend {
 public:
  using Clock = std::chrono::steady_clock;
  struct Timing {
    Clock::duration firstRetry = std::chrono::milliseconds(200);
    Clock::duration longestRetry = std::chrono::seconds(2);
    // Refusals for this long count as lasting and are reported.
    Clock::duration lastingAfter = std::chrono::seconds(5);
    // How long the end of the game waits for the last values to land.
    Clock::duration finalWait = std::chrono::seconds(5);
  };
  // What the main thread should tell the player since it last asked.
  struct News {
    std::optional<std::string> lastingFailure;  // once per failure
    bool savingAgain = false;                   // the failure cleared
  };

  explicit BackgroundWriter(std::unique_ptr<SettingsBackend> medium);
  BackgroundWriter(std::unique_ptr<SettingsBackend> medium, Timing timing);
  // Waits up to the final wait for what is still unsaved, then says on stderr what is lost.
  ~BackgroundWriter() override;
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  Values loadAll() override;
  // Takes the changes over and returns at once; they are durable once written(), or after
  // waitUntilWritten returned true.
  bool commit(const Values& changed, const std::map<std::string, bool, std::less<>>& deleted,
              bool deleteAll) override;

  // True once everything handed over so far is durable, or when that happens within `timeout`.
  bool waitUntilWritten(Clock::duration timeout);
  bool waitUntilDurable(std::chrono::milliseconds timeout) override {
    return waitUntilWritten(timeout);
  }
  News takeNews();

 private:
  struct Batch {
    Values changed;
    std::map<std::string, bool, std::less<>> deleted;
    bool deleteAll = false;
    bool empty() const { return !deleteAll && changed.empty() && deleted.empty(); }
    // Applies `later` on top of this batch, as the medium would apply the two in turn.
    void add(Batch later);
  };

  void run();

  std::unique_ptr<SettingsBackend> medium_;
  Timing timing_;
  std::mutex mutex_;
  std::condition_variable wake_;     // work, or the end
  std::condition_variable written_;  // a write landed
  Batch pending_;
  bool writing_ = false;
  bool stopping_ = false;
  Clock::time_point retryAt_{};
  std::optional<Clock::time_point> failingSince_;
  Clock::duration retryDelay_{};
  std::string lastReason_;
  bool failureReported_ = false;
  News news_;
  std::thread thread_;  // last: it starts once everything above is ready
};

}  // namespace vx::store_keeping
