#include "content/run_flow_content.h"

namespace game {

void buildRunFlowScreens(vx::World&) {}

}  // namespace game
