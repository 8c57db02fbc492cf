/*
 * Implements helpers that console commands share: two check arguments or find an object and throw
 * ScriptError on failure, and one advances the world.
 */
#include "frontend/headless/command.h"

#include "frontend/headless/object_path.h"
#include "platform/world.h"

namespace headless {

void CommandContext::expectArgs(std::size_t least, std::size_t most, std::string_view usage) const {
  if (args.size() >= least && args.size() <= most) return;
  throw ScriptError("wrong number of arguments to " + std::string(name) + " (" +
                    std::to_string(args.size()) + "); usage: " + std::string(usage));
}

vx::Object& CommandContext::object(std::string_view reference) const {
  if (vx::Object* found = resolveObject(world, reference)) return *found;
  throw ScriptError("no object '" + std::string(reference) + "'");
}

void CommandContext::stepFrames(long long count) const {
  // The quit flag is read before each frame, so quitting ends the batch early; a zero or negative
  // count runs nothing.
  for (long long i = 0; i < count && !world.application().quitRequested; ++i) {
    world.frame(state.frameTime);
  }
}

}  // namespace headless
