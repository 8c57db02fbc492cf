// The least a windowed program can do here: open the game's window (its own window code, so the
// same context and rasteriser threads), clear it grey and swap, over and over. What
// bench/first_frame.sh measures for it is the driver's and the display's share of a launch, which
// no program on this machine can beat. It takes the game's `--window WxH` and ignores the rest
// of the game's options.
#include <GLES3/gl3.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "frontend/desktop/window.h"

int main(int argc, char** argv) {
  vx::desktop::WindowOptions options;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--window") == 0)
      std::sscanf(argv[i + 1], "%dx%d", &options.width, &options.height);
  }
  options.vsync = false;
  std::string error;
  auto window = vx::desktop::Window::open(options, &error);
  if (!window) {
    std::fprintf(stderr, "vx_empty_window: %s\n", error.c_str());
    return 1;
  }
  while (!window->shouldClose()) {
    window->pollEvents();
    glClearColor(0.5f, 0.5f, 0.5f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    window->swapBuffers();
  }
  return 0;
}
