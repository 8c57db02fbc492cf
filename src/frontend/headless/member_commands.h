// The console's reach into components and objects: get, set and call the registered fields and
// operations, read and write an object's position, active switch and scale, and switch objects
// and components on and off.
#pragma once

#include "frontend/headless/command.h"

namespace headless {

void addMemberCommands(CommandTable& table);

}  // namespace headless
