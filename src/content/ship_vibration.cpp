/*
 * Compares the ship with the state remembered from the last late update and turns a loss of life,
 * bombs or health into at most one buzz.
 */
#include "content/ship_vibration.h"

#include "core/player.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

bool vibrationOn(const vx::SettingsStore& store) { return store.getInt(kVibrationKey, 1) != 0; }

template <std::size_t N>
void ShipVibration::buzz(const std::array<int, N>& pattern) {
  if (vibrationOn(world().settings())) world().haptics().vibrate(pattern);
}

void ShipVibration::lateUpdate() {
  const auto* player = object().get<Player>();
  if (!player) return;
  if (player->dead) {
    // Buzzes only on the change from alive to dead; on the change back nothing is compared, so the
    // new run's counts are just recorded below.
    if (!dead_) buzz(kDeathBuzz);
  } else if (!dead_) {
    // The bomb takes one away; pickups and revives only ever add bombs and health.
    if (player->NoOfBombs < bombs_) {
      // A bomb used in the same frame as a hit gives its rattle alone.
      buzz(kBombBuzz);
    } else if (player->health < health_) {
      buzz(kHitBuzz);
    }
  }
  dead_ = player->dead;
  bombs_ = player->NoOfBombs;
  health_ = player->health;
}

void ShipVibration::describe(vx::TypeBuilder<ShipVibration>& t) { t.name("ShipVibration"); }

void buildShipVibration(vx::World& world) {
  if (!world.haptics().available()) return;
  if (vx::Object* ship = world.findWithTag("Player")) ship->add<ShipVibration>();
}

}  // namespace game
