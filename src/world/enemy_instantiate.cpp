/*
 * Collects the enemy templates from a holder, then runs the same endless routine twice with
 * different x ranges. Each run waits, sends a batch of randomly chosen copies with random gaps,
 * waits again and repeats. The two runs share the template list, the cached ship and the spacing
 * field, but each has its own batch count.
 */
#include "world/enemy_instantiate.h"

#include "core/player.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

namespace {
constexpr std::int32_t kFewestInBatch = 12;
constexpr std::int32_t kMostInBatch = 15;
constexpr float kClosestSpacing = 0.3f;
constexpr float kWidestSpacing = 1.0f;
}  // namespace

void EnemyInstantiate::start() {
  // The list is filled before the routines start, since both draw their enemies from it.
  planets.clear();
  if (AsteroidsHolder) {
    for (vx::Object* child : AsteroidsHolder->children()) planets.push_back(*child);
  }
  // The left stream keeps to x -21..-1 and the right one to 3..20, so the middle stays open.
  startRoutine(EnemyWaveLeft(-21, 0), "EnemyWaveLeft");
  startRoutine(EnemyWaveLeft(3, 21), "EnemyWaveLeft");
}

bool EnemyInstantiate::shipIsDead() {
  if (!ship) ship = world().findWithTag("Player");
  // A ship that is not found, or has no Player part, counts as alive, so the streams keep running
  // without one.
  const Player* player = ship ? ship->get<Player>() : nullptr;
  return player && player->dead;
}

vx::Routine EnemyInstantiate::EnemyWaveLeft(std::int32_t min, std::int32_t max) {
  vx::Random& random = world().random();
  while (true) {
    // A death is only noticed between batches.
    if (shipIsDead()) {
      co_await vx::WaitSeconds{Interval};
      continue;
    }
    co_await vx::WaitSeconds{StartDelay};
    // The upper bound of a whole-number range is left out, hence the + 1 that makes 15 possible.
    const std::int32_t batch = random.range(kFewestInBatch, kMostInBatch + 1);
    for (std::int32_t i = 0; i < batch; ++i) {
      if (!planets.empty()) {
        const vx::Ref<vx::Object>& chosen = planets[static_cast<std::size_t>(
            random.range(0, static_cast<std::int32_t>(planets.size())))];
        if (chosen) {
          const auto x = static_cast<float>(random.range(min, max));
          // The templates may sit switched off under their holder; the copy goes switched on.
          world()
              .instantiate(*chosen, {x, EnemyPos.y, EnemyPos.z}, vx::identityRotation())
              .setActive(true);
        }
      }
      // Both streams write this field, but each uses its own draw at once. A batch of 12 takes
      // between 3.6 and 12 seconds, and the spacing passes even when no enemy could be sent.
      InsDelay = random.range(kClosestSpacing, kWidestSpacing);
      co_await vx::WaitSeconds{InsDelay};
    }
    // The gap between batches is this pause plus StartDelay, on top of the last spacing.
    co_await vx::WaitSeconds{Interval};
  }
}

void EnemyInstantiate::describe(vx::TypeBuilder<EnemyInstantiate>& t) {
  t.name("EnemyInstantiate")
      .field("EnemyPos", &EnemyInstantiate::EnemyPos)
      .field("InsDelay", &EnemyInstantiate::InsDelay)
      .field("StartDelay", &EnemyInstantiate::StartDelay)
      .field("Interval", &EnemyInstantiate::Interval)
      .field("AsteroidsHolder", &EnemyInstantiate::AsteroidsHolder)
      .op("EnemyWaveLeft", &EnemyInstantiate::EnemyWaveLeft);
}

}  // namespace game
