// The buttons that can refuse a press (locked ones, and purchases the stars do not cover) and
// the short note that says why.
#pragma once

namespace vx {
class World;
}

namespace game {

void buildPressRefusals(vx::World& world);

}  // namespace game
