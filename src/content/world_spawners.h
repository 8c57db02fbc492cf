// The environments' own enemy spawners: the droid lane and the droid generator, the two
// asteroid streams, the fighter jets and the drifting sphere rings.
#pragma once

namespace vx {
class Object;
class World;
}  // namespace vx

namespace game {

// Each adds its spawners as children of `environment`; `explosion` is the burst of a shot jet.
void addDroidSpawners(vx::World& world, vx::Object& environment);
void addAsteroidStreams(vx::World& world, vx::Object& environment);
void addFighterJets(vx::World& world, vx::Object& environment, vx::Object& explosion);
void addSphereLane(vx::World& world, vx::Object& environment);

}  // namespace game
