// The player's ship as the scene builds it: the ship object with its controller (switched off
// until a run starts), its model, reticle and effects.
#pragma once

namespace vx {
class Object;
class World;
}  // namespace vx

namespace game {

vx::Object& buildShip(vx::World& world);

}  // namespace game
