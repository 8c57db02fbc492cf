// The engine's log: levelled lines kept in memory (tests and the console read them back) and
// optionally echoed to standard error.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bounded_history.h"

namespace vx {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };

  void debug(std::string_view text) { write(LogLevel::Debug, text); }
  void info(std::string_view text) { write(LogLevel::Info, text); }
  void warning(std::string_view text) { write(LogLevel::Warning, text); }
  void error(std::string_view text) { write(LogLevel::Error, text); }
  void write(LogLevel level, std::string_view text);

  // The newest lines are kept, so a game that runs for hours holds a bounded log.
  static constexpr std::size_t kKeptLines = 1024;

  const std::deque<Line>& lines() const { return lines_.kept(); }
  // Lines written since the previous call (the console's `log`); `missed` counts those written
  // since then but no longer kept.
  std::vector<Line> takeNew(std::size_t* missed = nullptr);
  bool contains(std::string_view fragment) const;

  // Lines at or above this level are also printed to standard error.
  void echoToStderr(LogLevel from) {
    echo_ = true;
    echoFrom_ = from;
  }

  static std::string_view levelName(LogLevel level);

 private:
  BoundedHistory<Line> lines_{kKeptLines};
  std::size_t read_ = 0;
  bool echo_ = false;
  LogLevel echoFrom_ = LogLevel::Warning;
};

}  // namespace vx
