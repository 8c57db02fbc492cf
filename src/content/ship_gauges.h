// The ship's two gauges on the HUD: the hull's health and the laser's heat.
#pragma once

namespace vx {
class World;
}

namespace game {

// Builds the bars under "HUD" and hands them to the ship; needs both to exist.
void buildShipGauges(vx::World& world);

}  // namespace game
