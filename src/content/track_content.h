// The track's scene content: the wave spawner with its wave objects, stars and environments, the
// effects, the clearing volume behind the ship, and the star-field and band backdrops.
#pragma once

#include <vector>

#include "platform/ref.h"

namespace vx {
class Object;
class World;
}  // namespace vx

namespace game {

// `pickupTemplates` join the wave objects after the track's own hazards.
void buildTrack(vx::World& world, const std::vector<vx::Ref<vx::Object>>& pickupTemplates);

}  // namespace game
