// The console as the player's hands: tilt, keys, named axes and touches written into the
// world's input, and pointer presses and clicks on interface widgets.
#pragma once

#include "frontend/headless/command.h"

namespace headless {

void addInputCommands(CommandTable& table);

}  // namespace headless
