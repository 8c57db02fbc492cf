// The advertising manager's object, made once and kept across scene loads.
#pragma once

namespace vx {
class World;
}

namespace game {

void buildAdverts(vx::World& world);

}  // namespace game
