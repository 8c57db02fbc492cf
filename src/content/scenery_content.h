// The run's scenery: space structures that drift past high on both sides of the track, and a
// far beacon that changes colour.
#pragma once

namespace vx {
class Object;
class World;
}  // namespace vx

namespace game {

// Built under `spawner`, so the scenery starts moving when a run begins.
void buildScenery(vx::World& world, vx::Object& spawner);

}  // namespace game
