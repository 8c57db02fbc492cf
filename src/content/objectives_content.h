// The objectives panel, the completion notice and the level-cleared panel.
#pragma once

namespace vx {
class World;
}

namespace game {

void buildObjectivePanels(vx::World& world);

}  // namespace game
