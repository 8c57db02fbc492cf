/*
 * Turns the ship's cause of death into words and keeps a text widget in step with it, on enabling
 * and on each update, so the line empties again once the ship is no longer dead.
 */
#include "content/death_cause_line.h"

#include <utility>

#include "core/player.h"

namespace game {

// Each says what the hull could and could not take, so the next run goes better.
std::string deathCauseText(DeathCause cause) {
  switch (cause) {
    case DeathCause::Droid:
      return "Rammed by a droid: fatal at any hull";
    case DeathCause::Rocket:
      return "Shot down by an enemy rocket";
    case DeathCause::Planet:
      return "Crashed into a planet or asteroid";
    case DeathCause::BossFire:
      return "Shot down by the boss's fire";
    case DeathCause::EmptyHull:
      return "Hull emptied by enemy hits";
    case DeathCause::None:
      break;
  }
  // Reached for None, and for a value outside the cases.
  return "";
}

void DeathCauseLine::onEnable() { update(); }

void DeathCauseLine::update() {
  if (!line) return;
  std::string words = ship && ship->dead ? deathCauseText(ship->deathCause) : "";
  // Written only on a change, so an unchanged line is left alone.
  if (line->text != words) line->text = std::move(words);
}

void DeathCauseLine::describe(vx::TypeBuilder<DeathCauseLine>& t) {
  t.name("DeathCauseLine")
      .field("ship", &DeathCauseLine::ship)
      .field("line", &DeathCauseLine::line);
}

}  // namespace game
