// The run's interface as the scene builds it: the interface manager's object, the HUD widgets,
// the banner, the label styles, the music and the shared click source; and the ship's sounds.
#pragma once

namespace vx {
class Object;
class World;
}  // namespace vx

namespace game {

// Builds the object named "UIManager" (tagged "ManagerUI") and the HUD it drives; returns it.
vx::Object& buildInterface(vx::World& world);
// Gives the ship its sound-effect player, the source it plays through and its clips, and hooks
// it to the interface's effects switch when the interface is already built.
void addShipAudio(vx::Object& ship);

}  // namespace game
