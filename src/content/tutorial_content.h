// The first game's pointers and steering hints, the welcome text and the tips.
#pragma once

namespace vx {
class World;
}

namespace game {

void buildTutorial(vx::World& world);

}  // namespace game
