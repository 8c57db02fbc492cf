// The program's command lines, whatever they hold (the input is split into arguments at each
// zero byte): both front ends' readers either understand them or say what is wrong, and an
// understood line always holds values in range.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "frontend/headless/options.h"
#include "frontend/screen/screen_options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> args;
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t end = text.find('\0', begin);
    if (end == std::string_view::npos) end = text.size();
    args.push_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
  const headless::ParsedOptions headless = headless::parseOptions(args);
  if (headless.ok()) {
    const headless::LaunchOptions& o = headless.options;
    if (!(o.frameTime > 0) || !std::isfinite(o.seconds) || !(o.seconds > 0)) std::abort();
    // The autoplay's frame count must fit the counter it is stepped with.
    if (!(o.seconds / o.frameTime < 9.2e18f)) std::abort();
  } else if (headless.error.empty()) {
    std::abort();
  }
  const vx::screen::ParsedScreenOptions desktop = vx::screen::parseScreenOptions(args);
  if (desktop.ok()) {
    const vx::screen::ScreenOptions& o = desktop.options;
    if (o.width <= 0 || o.height <= 0 || o.width > 16384 || o.height > 16384) std::abort();
    if (o.renderScale && !(*o.renderScale > 0 && *o.renderScale <= 1)) std::abort();
  }
  return 0;
}
