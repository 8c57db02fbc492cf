#include "frontend/desktop/desktop_main.h"

#include <malloc.h>

#include "frontend/desktop/desktop_app.h"
#include "frontend/store_keeping/exit_signals.h"
#include "platform/data_folder.h"

namespace vx::desktop {

int runDesktop(const screen::ScreenOptions& options, std::ostream& out, std::ostream& errors) {
  vx::store_keeping::catchExitSignals(false);
  // glibc's allocator raises its threshold for mapping large blocks to the size of each one freed,
  // so once the fonts' and the driver's first big temporaries are gone, later blocks of up to that
  // size stay in the heap after they are freed. Kept at its starting value, they go back to the
  // system (a megabyte less at the peak). The heap's top is given back only beyond a few
  // megabytes: given back at every chance, it shrank and grew again a few dozen times a frame.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  mallopt(M_TRIM_THRESHOLD, 4 * 1024 * 1024);
  std::string error;
  std::unique_ptr<DesktopApp> app = DesktopApp::create(options, out, errors, &error);
  if (!app) {
    errors << "vantraxis: " << error << '\n';
    return 1;
  }
  while (app->frame()) {
  }
  return app->exitCode();
}

int desktopMain(std::span<const std::string_view> args, std::ostream& out, std::ostream& errors) {
  const screen::ParsedScreenOptions parsed = screen::parseScreenOptions(args);
  if (!parsed.ok()) {
    errors << "vantraxis: " << parsed.error << " (see vantraxis --help)\n";
    return 2;
  }
  if (parsed.options.help) {
    out << screen::commandLineUsage();
    return 0;
  }
  if (parsed.options.dataDir) {
    if (const std::string unusable = prepareDataFolder(*parsed.options.dataDir);
        !unusable.empty()) {
      errors << "vantraxis: --data-dir: " << unusable << '\n';
      return 2;
    }
  }
  return runDesktop(parsed.options, out, errors);
}

}  // namespace vx::desktop
