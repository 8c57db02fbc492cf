// The windowed game's entry: reads its command line and runs frames until the game ends.
#pragma once

#include <ostream>
#include <span>
#include <string_view>

#include "frontend/screen/screen_options.h"

namespace vx::desktop {

int runDesktop(const screen::ScreenOptions& options, std::ostream& out, std::ostream& errors);
// The arguments after the program name; returns the exit code.
int desktopMain(std::span<const std::string_view> args, std::ostream& out, std::ostream& errors);

}  // namespace vx::desktop
