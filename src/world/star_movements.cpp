#include "world/star_movements.h"

#include "core/player.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

namespace {
constexpr float kTrackHeight = -300;
constexpr float kMagnetLead = 10;  // the magnet draws stars to just ahead of the ship
constexpr float kMagnetPull = 10;  // per frame, whatever the frame time
constexpr float kHeldDepth = -20;  // where a collected star waits out its removal
constexpr float kGoneDepth = -50;
}  // namespace

void StarMovements::lateUpdate() {
  if (!Player) {
    Player = world().find("Player");
  } else if (const game::Player* ship = Player->get<game::Player>(); !ship || !ship->dead) {
    const vx::Vec3 at = Player->transform().position();
    if (ship && ship->MagneticField) {
      transform().setPosition(vx::moveTowards(
          transform().position(), {at.x, kTrackHeight, at.z + kMagnetLead}, kMagnetPull));
    } else if (Stop) {
      transform().setPosition({at.x, kTrackHeight, kHeldDepth});
    } else {
      transform().translate({0, 0, -speed * world().time().deltaTime}, vx::Space::World);
    }
  }
  if (transform().position().z < kGoneDepth) world().destroy(object());
}

void StarMovements::describe(vx::TypeBuilder<StarMovements>& t) {
  t.name("StarMovements").field("speed", &StarMovements::speed).field("Stop", &StarMovements::Stop);
}

}  // namespace game
