// Time from starting a program to the first pixel on the display that is not black, the way a
// player sees a launch: the screen is read back over and over while the program starts. Run it
// under a display whose root window is black (Xvfb -br) and on a core of its own.
//   vx_first_frame_probe COMMAND [ARGS...]   prints milliseconds, or fails after 10 s
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace {

bool anyLit(XImage* image) {
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) {
      if ((XGetPixel(image, x, y) & 0xffffff) != 0) return true;
    }
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: vx_first_frame_probe COMMAND [ARGS...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "vx_first_frame_probe: no display\n");
    return 1;
  }
  const Window root = DefaultRootWindow(display);
  XWindowAttributes attributes;
  XGetWindowAttributes(display, root, &attributes);
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  int result = 1;
  while (std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
    XImage* image = XGetImage(display, root, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    const bool lit = image && anyLit(image);
    if (image) XDestroyImage(image);
    if (lit) {
      const std::chrono::duration<double, std::milli> taken =
          std::chrono::steady_clock::now() - start;
      std::printf("%.1f\n", taken.count());
      result = 0;
      break;
    }
  }
  if (result != 0) std::fprintf(stderr, "vx_first_frame_probe: nothing drawn in 10 s\n");
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  XCloseDisplay(display);
  return result;
}
