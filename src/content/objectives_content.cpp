#include "content/objectives_content.h"

namespace game {

void buildObjectivePanels(vx::World&) {}

}  // namespace game
