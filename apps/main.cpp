// The program's entry point: reads the command line and starts the chosen front end.
#include <algorithm>
#include <iostream>
#include <string_view>
#include <vector>

#ifdef VX_HAVE_DESKTOP
#include "frontend/desktop/desktop_main.h"
#endif

#include "frontend/headless/headless_runner.h"
#include "frontend/headless/options.h"

int main(int argc, char** argv) {
  // Skips the program name. The views point into argv, which outlives every use in main.
  const std::vector<std::string_view> args(argv + 1, argv + argc);
#ifdef VX_HAVE_DESKTOP
  // In a build with a window, only an exact --headless argument reaches the parser below, so
  // --help alone goes to the desktop front end.
  if (std::find(args.begin(), args.end(), "--headless") == args.end())
    return vx::desktop::desktopMain(args, std::cout, std::cerr);
#endif
  const headless::ParsedOptions parsed = headless::parseOptions(args);
  if (!parsed.ok()) {
    std::cerr << "vantraxis: " << parsed.error << " (see vantraxis --help)\n";
    return 2;
  }
  // Tested before the headless check, so --help needs no second option.
  if (parsed.options.help) {
    std::cout << headless::usage();
    return 0;
  }
  if (!parsed.options.headless) {
    std::cerr << "vantraxis: this build has no window yet; run it with --headless\n";
    return 2;
  }
  return headless::runHeadless(parsed.options, std::cout, std::cerr);
}
