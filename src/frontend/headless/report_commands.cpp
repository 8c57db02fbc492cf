/*
 * Prints the state of the running game and the events gathered since they were last asked for. The
 * time and texts handlers read the current state and can be repeated freely, while sounds and log
 * take new entries, so a second call shows only what came in between. Texts and log lines go
 * through oneLine, which keeps one entry to one output line.
 */
#include "frontend/headless/report_commands.h"

#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/widgets.h"
#include "platform/world.h"

namespace headless {

namespace {

// One text a line, even when the text itself spans lines.
std::string oneLine(std::string_view text) {
  std::string line;
  for (const char c : text) {
    if (c == '\n') {
      line += "\\n";
    } else {
      line += c;
    }
  }
  return line;
}

void time(CommandContext& ctx) {
  ctx.expectArgs(0, "time");
  const vx::Time& clock = ctx.world.time();
  ctx.out << "frame = " << clock.frameCount << '\n'
          << "time = " << vx::formatFloat(static_cast<float>(clock.time)) << '\n'
          << "timeScale = " << vx::formatFloat(clock.timeScale) << '\n';
}

void texts(CommandContext& ctx) {
  ctx.expectArgs(0, "texts");
  // Text widgets come first and overlay labels after them, so the output order does not show which
  // was drawn first.
  for (const vx::Text* text : ctx.world.findObjectsOfType<vx::Text>()) {
    ctx.out << oneLine(text->text) << '\n';
  }
  for (const vx::OverlayLabel& label : ctx.world.overlay().labels()) {
    ctx.out << oneLine(label.text) << '\n';
  }
}

void sounds(CommandContext& ctx) {
  ctx.expectArgs(0, "sounds");
  std::size_t missed = 0;
  const std::vector<vx::SoundEvent> fresh =
      ctx.world.sound().takeNew(ctx.state.soundCursor, &missed);
  if (missed) ctx.out << "(" << missed << " earlier sounds are no longer kept)\n";
  for (const vx::SoundEvent& event : fresh) {
    // Stop events and unheard sounds are left out of the output, but they were taken with the rest
    // and will not come up again.
    if (event.kind == vx::SoundEvent::Kind::Stop || !event.heard) continue;
    ctx.out << event.clip << ' ' << vx::formatFloat(event.volume) << '\n';
  }
}

void log(CommandContext& ctx) {
  ctx.expectArgs(0, "log");
  std::size_t missed = 0;
  const std::vector<vx::Log::Line> fresh = ctx.world.log().takeNew(&missed);
  if (missed) ctx.out << "(" << missed << " earlier log lines are no longer kept)\n";
  for (const vx::Log::Line& line : fresh) {
    ctx.out << '[' << vx::Log::levelName(line.level) << "] " << oneLine(line.text) << '\n';
  }
}

}  // namespace

void addReportCommands(CommandTable& table) {
  table["time"] = time;
  table["texts"] = texts;
  table["sounds"] = sounds;
  table["log"] = log;
}

}  // namespace headless
