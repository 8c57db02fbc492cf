// The planets of the environments: the field of background planets that drift past above and
// beside the track, and the lane that rolls planets down the middle of it.
#pragma once

namespace vx {
class Object;
class World;
}  // namespace vx

namespace game {

// Each adds its spawner as a child of `environment`; `explosion` is the burst of a shot planet.
void addPlanetField(vx::World& world, vx::Object& environment, vx::Object& explosion);
void addPlanetLane(vx::World& world, vx::Object& environment, vx::Object& explosion);

}  // namespace game
