// The console's scene editing: copy a stored template into the scene, rename and destroy
// objects, and list the objects that carry a name or tag.
#pragma once

#include "frontend/headless/command.h"

namespace headless {

void addObjectCommands(CommandTable& table);

}  // namespace headless
