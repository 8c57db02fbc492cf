/*
 * Writes console lines into the world's input state or passes them to interface widgets.
 * addInputCommands puts three handlers in the command table; the input handler picks by its first
 * word and hands key, touch and orientation lines to functions that read the same argument list,
 * with that word still at index 0. A word that fits no choice ends in a ScriptError. None of the
 * handlers steps a frame.
 */
#include "frontend/headless/input_commands.h"

#include <algorithm>
#include <string>

#include "frontend/headless/argument_value.h"
#include "platform/widgets.h"
#include "platform/world.h"

namespace headless {

namespace {

constexpr std::string_view kInputUsage =
    "input tilt X | input key down|up KEY | input axis NAME VALUE | "
    "input touch began|moved|ended ID X Y | input orientation portrait|landscape";

// The kind asked for and the type taken out have to stay paired: std::get throws when the value
// read holds something other than a float.
float number(const CommandContext& ctx, std::string_view word) {
  return std::get<float>(readArgument(ctx.world, word, vx::ValueKind::Float));
}

void key(CommandContext& ctx) {
  ctx.expectArgs(3, kInputUsage);
  vx::Key which{};
  // The key's name is checked before down or up, so a line with both wrong reports the key.
  if (!vx::parseKey(ctx.args[2], which)) throw ScriptError("unknown key '" + ctx.args[2] + "'");
  if (ctx.args[1] == "down") {
    ctx.world.input().press(which);
  } else if (ctx.args[1] == "up") {
    ctx.world.input().release(which);
  } else {
    throw ScriptError("input key takes down or up, not '" + ctx.args[1] + "'");
  }
}

void touch(CommandContext& ctx) {
  ctx.expectArgs(5, kInputUsage);
  // For "input touch moved 1 100 200" the id is args[2] and the position args[3] and args[4].
  // Began is the real phase only for a new touch; the other two take just the id and position from
  // this event.
  const vx::Touch event{
      std::get<std::int32_t>(readArgument(ctx.world, ctx.args[2], vx::ValueKind::Int)),
      vx::TouchPhase::Began,
      {number(ctx, ctx.args[3]), number(ctx, ctx.args[4])}};
  std::vector<vx::Touch>& touches = ctx.world.input().touches;
  auto held = std::find_if(touches.begin(), touches.end(),
                           [&](const vx::Touch& t) { return t.id == event.id; });
  if (ctx.args[1] == "began") {
    // A second began with an id already in the list replaces the old entry, so this command never
    // leaves two touches with one id. The erase ends the use of held, hence the return below.
    if (held != touches.end()) touches.erase(held);
    touches.push_back(event);
    return;
  }
  vx::TouchPhase phase{};
  if (ctx.args[1] == "moved") {
    phase = vx::TouchPhase::Moved;
  } else if (ctx.args[1] == "ended") {
    phase = vx::TouchPhase::Ended;
  } else {
    throw ScriptError("input touch takes began, moved or ended, not '" + ctx.args[1] + "'");
  }
  // Tested after the phase word, so a misspelt phase is reported as such even when no touch has
  // that id.
  if (held == touches.end()) {
    throw ScriptError("no touch " + ctx.args[2] + " is down (start it with input touch began)");
  }
  // An ended touch is only marked here and keeps its place in the list with its last position.
  held->phase = phase;
  held->position = event.position;
}

// Turns the screen as a phone turns in the hand: the orientation first, so whoever hears of the
// resize reads the new one, and the long side where the orientation puts it.
void orientation(CommandContext& ctx) {
  ctx.expectArgs(2, kInputUsage);
  vx::Input& input = ctx.world.input();
  // Sorting the sides makes the command repeatable: 1080x1920 turned to landscape becomes
  // 1920x1080, and a second landscape leaves it so.
  const int shortSide = std::min(input.screenWidth, input.screenHeight);
  const int longSide = std::max(input.screenWidth, input.screenHeight);
  if (ctx.args[1] == "portrait") {
    input.orientation = vx::Orientation::Portrait;
    ctx.world.resizeScreen(shortSide, longSide);
  } else if (ctx.args[1] == "landscape") {
    input.orientation = vx::Orientation::LandscapeLeft;
    ctx.world.resizeScreen(longSide, shortSide);
  } else {
    throw ScriptError("input orientation takes portrait or landscape, not '" + ctx.args[1] + "'");
  }
}

void input(CommandContext& ctx) {
  // args[0] is read on the next line, so an empty list has to be stopped first. The known branches
  // check their own counts.
  if (ctx.args.empty()) ctx.expectArgs(1, kInputUsage);
  const std::string& what = ctx.args[0];
  if (what == "tilt") {
    ctx.expectArgs(2, kInputUsage);
    ctx.world.input().acceleration.x = number(ctx, ctx.args[1]);
  } else if (what == "key") {
    key(ctx);
  } else if (what == "axis") {
    ctx.expectArgs(3, kInputUsage);
    ctx.world.input().setAxis(ctx.args[1], number(ctx, ctx.args[2]));
  } else if (what == "touch") {
    touch(ctx);
  } else if (what == "orientation") {
    orientation(ctx);
  } else {
    throw ScriptError("unknown input '" + what + "' (tilt, key, axis, touch or orientation)");
  }
}

void pointer(CommandContext& ctx) {
  ctx.expectArgs(2, "pointer down|up OBJ");
  // The widget is looked up before down or up is checked.
  vx::Object& widget = ctx.object(ctx.args[1]);
  if (ctx.args[0] == "down") {
    vx::pointerDown(widget);
  } else if (ctx.args[0] == "up") {
    vx::pointerUp(widget);
  } else {
    throw ScriptError("pointer takes down or up, not '" + ctx.args[0] + "'");
  }
}

}  // namespace

void addInputCommands(CommandTable& table) {
  table["input"] = input;
  table["pointer"] = pointer;
  table["click"] = [](CommandContext& ctx) {
    ctx.expectArgs(1, "click OBJ");
    vx::clickWidget(ctx.object(ctx.args[0]));
  };
}

}  // namespace headless
