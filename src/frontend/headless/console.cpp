#include "frontend/headless/console.h"

#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "frontend/headless/argument_value.h"
#include "frontend/headless/input_commands.h"
#include "frontend/headless/member_commands.h"
#include "frontend/headless/object_commands.h"
#include "frontend/headless/pref_commands.h"
#include "frontend/headless/report_commands.h"
#include "frontend/headless/tokenizer.h"
#include "platform/world.h"

namespace headless {

namespace {

// Seconds and frame time are floats: 0.3 / 0.1 lands a hair above 3 and still means 3 frames.
constexpr double kFrameSlack = 1e-6;
// One line may advance at most this many frames (over four hours at 60 a second): a script that
// asks for more almost certainly holds a typing mistake, and a loop that never ends helps nobody.
constexpr long long kMostFramesAtOnce = 1'000'000;

void step(CommandContext& ctx) {
  ctx.expectArgs(1, "step N");
  const std::int32_t count =
      std::get<std::int32_t>(readArgument(ctx.world, ctx.args[0], vx::ValueKind::Int));
  if (count < 0) throw ScriptError("step needs a frame count from 0 up, not " + ctx.args[0]);
  if (count > kMostFramesAtOnce) {
    throw ScriptError("step runs at most " + std::to_string(kMostFramesAtOnce) +
                      " frames at once, not " + ctx.args[0]);
  }
  ctx.stepFrames(count);
}

void wait(CommandContext& ctx) {
  ctx.expectArgs(1, "wait SECONDS");
  const float seconds = std::get<float>(readArgument(ctx.world, ctx.args[0], vx::ValueKind::Float));
  if (!(seconds >= 0) || !std::isfinite(seconds)) {
    throw ScriptError("wait needs seconds from 0 up, not " + ctx.args[0]);
  }
  const double frames = std::ceil(
      static_cast<double>(seconds) / static_cast<double>(ctx.state.frameTime) - kFrameSlack);
  // Compared as a double, before the conversion to a count that could not hold it.
  if (frames > static_cast<double>(kMostFramesAtOnce)) {
    throw ScriptError("wait runs at most " + std::to_string(kMostFramesAtOnce) +
                      " frames at once, not " + ctx.args[0] + " seconds");
  }
  ctx.stepFrames(static_cast<long long>(frames));
}

void echo(CommandContext& ctx) {
  for (std::size_t i = 0; i < ctx.args.size(); ++i) {
    if (i) ctx.out << ' ';
    ctx.out << ctx.args[i];
  }
  ctx.out << '\n';
}

}  // namespace

Console::Console(vx::World& world, float frameTime) : world_(world) {
  state_.frameTime = frameTime;
  commands_["step"] = step;
  commands_["wait"] = wait;
  commands_["echo"] = echo;
  addMemberCommands(commands_);
  addObjectCommands(commands_);
  addInputCommands(commands_);
  addPrefCommands(commands_);
  addReportCommands(commands_);
}

bool Console::execute(std::string_view line, std::ostream& out, std::string& error) {
  std::vector<std::string> words;
  if (!tokenize(line, words, error)) return false;
  if (words.empty()) return true;
  const auto found = commands_.find(words.front());
  if (found == commands_.end()) {
    error = "unknown command '" + words.front() + "'";
    return false;
  }
  CommandContext context{world_, words.front(), std::span<const std::string>(words).subspan(1), out,
                         state_};
  try {
    found->second(context);
  } catch (const ScriptError& mistake) {
    error = mistake.what();
    return false;
  }
  return true;
}

bool Console::runScript(std::istream& script, std::ostream& out, std::ostream& errors) {
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    std::string error;
    if (!execute(line, out, error)) {
      out.flush();
      errors << "line " << number << ": " << error << '\n';
      return false;
    }
    if (world_.application().quitRequested) break;
  }
  return true;
}

}  // namespace headless
