// What ended the ship's last life, as its contacts decided: kept for the death screen to say why,
// since a droid kills at once whatever the hull shows.
#pragma once

namespace game {

enum class DeathCause {
  None,       // not dead yet, or ended by something other than a contact
  Droid,      // rammed by a droid, fatal at any hull
  Rocket,     // an enemy rocket took the last of the hull
  Planet,     // a planet or asteroid took the last of the hull
  BossFire,   // a shot fired while the boss was in the scene took the last of the hull
  EmptyHull,  // an enemy's hit took the last of the hull
};

}  // namespace game
