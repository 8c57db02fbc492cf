/*
 * One endless routine, started with the object, alternates between a sending turn and a resting
 * turn by flipping a flag after each random pause. With the flag at its default of false, the
 * first pause ends in a droid.
 */
#include "world/enemy_droid_gen.h"

#include <cstdint>

#include "core/player.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

namespace {
constexpr std::int32_t kShortestPause = 9;  // whole seconds
constexpr std::int32_t kLongestPause = 18;
constexpr vx::Vec3 kDroidStart{0, 0, 600};
}  // namespace

void EnemyDroidGen::start() { startRoutine("GenDroids"); }

vx::Routine EnemyDroidGen::GenDroids() {
  while (true) {
    const Player* ship = world().findObjectOfType<Player>();
    if (ship && ship->dead) {
      // Giving up the frame keeps this loop from spinning without end while the ship is dead.
      co_await vx::NextFrame{};
      continue;
    }
    // The ship is not checked again after this wait, so a droid can still come if the ship dies
    // during it.
    co_await vx::WaitSeconds{
        static_cast<double>(world().random().range(kShortestPause, kLongestPause + 1))};
    if (GenratingDroids) {
      GenratingDroids = false;
    } else {
      world().log().debug("Here");
      GenratingDroids = true;
      if (Droid) world().instantiate(*Droid, kDroidStart, transform().rotation());
    }
    co_await vx::NextFrame{};
  }
}

void EnemyDroidGen::describe(vx::TypeBuilder<EnemyDroidGen>& t) {
  t.name("EnemyDroidGen")
      .field("GenratingDroids", &EnemyDroidGen::GenratingDroids)
      .field("Droid", &EnemyDroidGen::Droid)
      .op("GenDroids", &EnemyDroidGen::GenDroids);
}

}  // namespace game
