// The small scene shown between two loads of the game scene.
#pragma once

namespace vx {
class World;
}

namespace game {

void buildLoaderScene(vx::World& world);

}  // namespace game
