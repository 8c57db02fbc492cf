// Writes the page's home screen icons into a folder, drawn from the game's ship when the page is
// built (run under node):
//
//   page_icons FOLDER
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <stb/stb_image_write.h>

#include "frontend/web/icons/ship_portrait.h"

namespace {

struct Icon {
  const char* file;
  vx::web::PortraitStyle style;
};

// Launchers that take any picture show the plate with its corners rounded; maskable ones cut
// their own shape from a full square, keeping at least the middle 80%; iOS rounds a full square.
constexpr Icon kIcons[] = {
    {"icon-192.png", {192, 0.8f, 0.2f}},
    {"icon-512.png", {512, 0.8f, 0.2f}},
    {"icon-maskable-512.png", {512, 0.62f, 0}},
    {"apple-touch-icon.png", {180, 0.74f, 0}},  // iOS's home screen
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: page_icons FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  // They travel with the page and stay on the phone: as small as the format allows.
  stbi_write_png_compression_level = 9;
  for (const Icon& icon : kIcons) {
    const std::string path = folder + "/" + icon.file;
    std::vector<std::uint8_t> pixels = vx::web::paintShipPortrait(icon.style);
    // A plate that fills the square has nothing to see through: no transparency to store.
    int channels = 4;
    if (icon.style.cornerRadius == 0) {
      channels = 3;
      for (std::size_t i = 0, o = 0; i < pixels.size(); i += 4, o += 3) {
        pixels[o] = pixels[i];
        pixels[o + 1] = pixels[i + 1];
        pixels[o + 2] = pixels[i + 2];
      }
      pixels.resize(pixels.size() / 4 * 3);
    }
    if (!stbi_write_png(path.c_str(), icon.style.size, icon.style.size, channels, pixels.data(),
                        icon.style.size * channels)) {
      std::fprintf(stderr, "page_icons: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
