// A hash of what a player would see of the game's state: every live object's name, whether it
// shows and where it is, every text on screen (the counters), and the stored values. Two runs
// that hash alike at every second played alike, as far as anyone can tell.
#pragma once

#include <cstdint>

namespace vx {

class World;

std::uint64_t stateHash(const World& world);

}  // namespace vx
