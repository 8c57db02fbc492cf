// The headless console: one command a line drives and inspects a running world (advance frames,
// read and write component fields, call operations, feed input, read the stored progress, list
// texts, sounds and log lines). Output is plain text, the same for the same world and lines.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "frontend/headless/command.h"

namespace vx {
class World;
}

namespace headless {

class Console {
 public:
  Console(vx::World& world, float frameTime);

  // Runs one line; blank and comment lines do nothing. Returns false with `error` set when the
  // line is wrong (an unknown command, object, field or operation, a bad value, a wrong number
  // of arguments).
  bool execute(std::string_view line, std::ostream& out, std::string& error);

  // Runs a script line by line. The first wrong line stops it with "line N: <message>" on
  // `errors`, and so does the game quitting. Returns false after a wrong line.
  bool runScript(std::istream& script, std::ostream& out, std::ostream& errors);

 private:
  vx::World& world_;
  ConsoleState state_;
  CommandTable commands_;
};

}  // namespace headless
