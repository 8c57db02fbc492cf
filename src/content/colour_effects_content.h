// The colour and light effects laid over the scene's backdrops, lights and materials.
#pragma once

namespace vx {
class World;
}

namespace game {

void buildColourEffects(vx::World& world);

}  // namespace game
