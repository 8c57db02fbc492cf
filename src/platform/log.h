// The engine's log: levelled lines kept in memory (tests and the console read them back) and
// optionally echoed to standard error.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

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

  const std::vector<Line>& lines() const { return lines_; }
  // Lines written since the previous call (the console's `log`).
  std::vector<Line> takeNew();
  bool contains(std::string_view fragment) const;

  // Lines at or above this level are also printed to standard error.
  void echoToStderr(LogLevel from) {
    echo_ = true;
    echoFrom_ = from;
  }

  static std::string_view levelName(LogLevel level);

 private:
  std::vector<Line> lines_;
  std::size_t read_ = 0;
  bool echo_ = false;
  LogLevel echoFrom_ = LogLevel::Warning;
};

}  // namespace vx
