// The console's view of the stored progress: read, write, test and delete keys of the settings
// store, and make its writes durable.
#pragma once

#include "frontend/headless/command.h"

namespace headless {

void addPrefCommands(CommandTable& table);

}  // namespace headless
