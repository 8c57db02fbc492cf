// The player's ship as the scene builds it: the ship object with its controller (switched off
// until a run starts), its model, reticle, effects, shield and magnet reach, the death-screen
// panels, the camera rig the death and revive animate, and the ship's projectile and effect
// templates.
#pragma once

namespace vx {
class Object;
class World;
}  // namespace vx

namespace game {

vx::Object& buildShip(vx::World& world);

}  // namespace game
