// The boss's entrance, its environment and the boss droid itself, handed to the spawner.
#pragma once

namespace vx {
class World;
}

namespace game {

void buildBoss(vx::World& world);

}  // namespace game
