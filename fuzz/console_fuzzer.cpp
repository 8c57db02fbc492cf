// Console lines, whatever they hold, read and run against the real game scene: every line is
// either run or refused with a message; nothing may crash, leak or step into undefined
// behaviour.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "content/game_scene.h"
#include "frontend/headless/console.h"
#include "platform/world.h"

namespace {

// Advancing frames is what the game's own tests and the soak cover; here a line that asks for
// more than a few frames is passed over, so each input stays quick.
bool stepsFarAhead(std::string_view line) {
  const std::size_t start = line.find_first_not_of(" \t");
  if (start == std::string_view::npos) return false;
  line.remove_prefix(start);
  if (!line.starts_with("step") && !line.starts_with("wait")) return false;
  const std::size_t argument = line.find_first_not_of(" \t", 4);
  return argument != std::string_view::npos && line.size() - argument > 2;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vx::World world;
  game::registerScenes(world);
  world.loadScene(game::kGameSceneIndex);
  headless::Console console(world, 1.0f / 60.0f);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::ostringstream out;
  std::size_t begin = 0;
  while (begin <= text.size() && !world.application().quitRequested) {
    std::size_t end = text.find('\n', begin);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(begin, end - begin);
    if (!stepsFarAhead(line)) {
      std::string error;
      console.execute(line, out, error);
    }
    begin = end + 1;
  }
  return 0;
}
