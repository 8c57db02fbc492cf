// What every console command sees: the world, its arguments, where its output goes and the
// console's own state; and the error a command throws when the line is wrong.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vx {
class Object;
class World;
}  // namespace vx

namespace headless {

// A mistake in the script; its message is what the user reads after "line N: ".
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ConsoleState {
  float frameTime = 1.0f / 60.0f;
  std::size_t soundCursor = 0;  // the sound history already listed (the first report lists all)
};

struct CommandContext {
  vx::World& world;
  std::string_view name;              // the command word
  std::span<const std::string> args;  // the words after it
  std::ostream& out;
  ConsoleState& state;

  // Throws unless there are between `least` and `most` arguments.
  void expectArgs(std::size_t least, std::size_t most, std::string_view usage) const;
  void expectArgs(std::size_t count, std::string_view usage) const {
    expectArgs(count, count, usage);
  }
  // The object a reference names; throws when there is none.
  vx::Object& object(std::string_view reference) const;
  // Advances `count` frames of the console's frame time.
  void stepFrames(long long count) const;
};

using Command = std::function<void(CommandContext&)>;
using CommandTable = std::map<std::string, Command, std::less<>>;

}  // namespace headless
