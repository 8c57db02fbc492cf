// The player's picture file, whatever bytes it holds, read the way the menu reads it: from the
// file beside the game, sized up, then decoded. Nothing it holds may crash the game or read
// outside its buffers; a decoded picture has exactly the pixels its size says.
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/object.h"
#include "platform/texture.h"
#include "platform/widgets.h"
#include "platform/world.h"
#include "presentation/fetch_image.h"

namespace {

struct Badge {
  Badge() {
    // The picture is looked for in the working folder: the fuzzer moves to a folder of its own,
    // so the corpus folders it is given must be absolute paths (tools/fuzz passes them so).
    const auto folder =
        std::filesystem::temp_directory_path() / ("vx-picture-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
    raw = &object.add<vx::RawImage>();
    loader = &object.add<game::FetchImage>();
  }
  vx::World world;
  vx::Object& object = world.create("FbImage");
  vx::RawImage* raw = nullptr;
  game::FetchImage* loader = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Badge badge;
  {
    std::ofstream out("FbPictures", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  badge.raw->texture = nullptr;
  badge.loader->LoadTextureToFile("FbPictures");
  if (const std::shared_ptr<vx::Texture>& picture = badge.raw->texture) {
    const auto expected =
        static_cast<std::size_t>(picture->width) * static_cast<std::size_t>(picture->height) * 4;
    if (picture->width <= 0 || picture->height <= 0 || picture->rgba.size() != expected) {
      std::abort();
    }
  }
  return 0;
}
