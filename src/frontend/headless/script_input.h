// Where the console's lines come from: a script file, a named pipe, a terminal or standard
// input ("-"), read straight from its descriptor. A stream of the library would retry a read that
// a signal interrupted, and so keep waiting for a line that may never come; this one leaves that
// to the descriptor, which the exit signals end (see exit_signals.h).
#pragma once

#include <istream>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

namespace headless {

class ScriptInput {
 public:
  // Opens `name` ("-": standard input); empty with `error` set when it cannot be read.
  static std::unique_ptr<ScriptInput> open(const std::string& name, std::string& error);
  ~ScriptInput();
  ScriptInput(const ScriptInput&) = delete;
  ScriptInput& operator=(const ScriptInput&) = delete;

  std::istream& stream() { return stream_; }
  // What the game wrote is flushed to `out` before each wait for more lines, so that whoever
  // writes the lines sees the answers to the ones before.
  void answerTo(std::ostream& out) { buffer_.answers = &out; }
  int fd() const { return buffer_.fd; }

 private:
  struct Buffer final : std::streambuf {
    int fd = -1;
    std::ostream* answers = nullptr;
    char data[4096];
    int_type underflow() override;
  };

  ScriptInput() : stream_(&buffer_) {}

  Buffer buffer_;
  std::istream stream_;
  bool owned_ = false;
};

}  // namespace headless
