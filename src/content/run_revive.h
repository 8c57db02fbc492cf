// Revives a dead ship the way the death screen's revive will: the ship alive again, its death
// screen and burning effect gone, and its blinking respawn run by the interface manager.
#pragma once

namespace vx {
class World;
}

namespace game {

// Returns false when there is no dead ship to revive.
bool reviveShip(vx::World& world);

}  // namespace game
