// The component types a console may attach by name: every one the game has, the older ship
// controller (in no scene) among them.
#pragma once

namespace vx {
class ComponentTypes;
}

namespace game {

void registerComponentTypes(vx::ComponentTypes& types);

}  // namespace game
