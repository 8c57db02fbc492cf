// Writes the page's home screen icons into a folder, drawn from the game's ship when the page is
// built (run under node):
//
//   page_icons FOLDER
#include <cstdio>
#include <string>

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
    {"icon-192.png", {192, 0.8f, 0.2f}},        {"icon-512.png", {512, 0.8f, 0.2f}},
    {"icon-maskable-192.png", {192, 0.62f, 0}}, {"icon-maskable-512.png", {512, 0.62f, 0}},
    {"apple-touch-icon.png", {180, 0.74f, 0}},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: page_icons FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  for (const Icon& icon : kIcons) {
    const std::string path = folder + "/" + icon.file;
    const auto pixels = vx::web::paintShipPortrait(icon.style);
    if (!stbi_write_png(path.c_str(), icon.style.size, icon.style.size, 4, pixels.data(),
                        icon.style.size * 4)) {
      std::fprintf(stderr, "page_icons: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
