// The sound record and the log keep only their newest entries, so hours of play hold a bounded
// amount of memory, while a reader that follows along still sees every entry exactly once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/sound.h"

namespace vx {
namespace {

// The number in the clip name identifies the event, so a test can tell exactly which ones were
// dropped.
SoundEvent beep(std::size_t n) {
  return {SoundEvent::Kind::OneShot, "beep" + std::to_string(n), 1, "Source", true};
}

TEST(BoundedHistory, TheSoundRecordKeepsItsNewestEventsOnly) {
  Sound sound;
  // Fills the record several times over and stops off a multiple of its size, so a mistake in
  // wrapping round would show in the first or last entry.
  const std::size_t total = 3 * Sound::kKeptEvents + 5;
  for (std::size_t i = 0; i < total; ++i) sound.record(beep(i));
  ASSERT_EQ(sound.history().size(), Sound::kKeptEvents);
  EXPECT_EQ(sound.history().front().clip, "beep" + std::to_string(total - Sound::kKeptEvents));
  EXPECT_EQ(sound.history().back().clip, "beep" + std::to_string(total - 1));
}

TEST(BoundedHistory, AReaderFollowingAlongSeesEveryEventOnceAndALateOneLearnsWhatItMissed) {
  Sound sound;
  // Each reader owns its position, and takeNew moves it to the end of what it returned. One
  // position advances after every event, the other stays at 0 until all are recorded.
  std::size_t follower = 0;
  std::size_t late = 0;
  std::vector<std::string> seen;
  const std::size_t total = 2 * Sound::kKeptEvents + 7;
  for (std::size_t i = 0; i < total; ++i) {
    sound.record(beep(i));
    std::size_t missed = 0;
    for (const SoundEvent& event : sound.takeNew(follower, &missed)) seen.push_back(event.clip);
    ASSERT_EQ(missed, 0u) << i;
  }
  ASSERT_EQ(seen.size(), total);
  EXPECT_EQ(seen.back(), "beep" + std::to_string(total - 1));

  std::size_t missed = 0;
  const std::vector<SoundEvent> kept = sound.takeNew(late, &missed);
  EXPECT_EQ(kept.size(), Sound::kKeptEvents);
  EXPECT_EQ(missed, total - Sound::kKeptEvents);
  // Events count from 0, so after losing the first `missed` of them the reader starts at exactly
  // that number.
  EXPECT_EQ(kept.front().clip, "beep" + std::to_string(missed));
  // The late reader has now caught up, so the count of missed events is set back to zero.
  EXPECT_TRUE(sound.takeNew(late, &missed).empty());
  EXPECT_EQ(missed, 0u);
}

TEST(BoundedHistory, TheLogKeepsItsNewestLinesAndSaysHowManyAReaderMissed) {
  Log log;
  const std::size_t total = Log::kKeptLines + 10;
  for (std::size_t i = 0; i < total; ++i) log.info("line " + std::to_string(i));
  EXPECT_EQ(log.lines().size(), Log::kKeptLines);
  EXPECT_TRUE(log.contains("line " + std::to_string(total - 1)));
  std::size_t missed = 0;
  const std::vector<Log::Line> fresh = log.takeNew(&missed);
  EXPECT_EQ(fresh.size(), Log::kKeptLines);
  EXPECT_EQ(missed, 10u);
  EXPECT_EQ(fresh.front().text, "line 10");
  log.warning("after");
  ASSERT_EQ(log.takeNew(&missed).size(), 1u);
  EXPECT_EQ(missed, 0u);
}

}  // namespace
}  // namespace vx
