// The console's reports on what the game did: the clock, the texts on screen, the sounds played
// and the log lines written since the last report.
#pragma once

#include "frontend/headless/command.h"

namespace headless {

void addReportCommands(CommandTable& table);

}  // namespace headless
