/*
 * Gathers templates from a holder, then repeats one round for as long as the object lasts: check
 * the ship, wait, draw a height and a template, send a copy, wait again. Two flags choose what
 * kind of lane it is, and isPlanet wins if both are set. The position is stored in a field that
 * the sending step reads.
 */
#include "world/out_bounds.h"

#include "core/player.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

namespace {
constexpr double kLead = 1.5;  // seconds before each send
constexpr std::int32_t kShortestPlanetPause = 4;
constexpr std::int32_t kLongestPlanetPause = 9;
constexpr float kPlanetLowest = -310;
constexpr float kPlanetHighest = -280;
constexpr float kShipHeight = -300;
constexpr float kAhead = 1000;
constexpr std::int32_t kDroidsInLane = 6;
constexpr double kDroidPause = 8;
constexpr double kOtherPause = 10.5;
}  // namespace

void OutBounds::start() {
  Player = world().findWithTag("Player");
  planets.clear();
  if (PlanetHolder) {
    for (vx::Object* child : PlanetHolder->children()) planets.push_back(*child);
  }
  startRoutine("OutBoundPlanets");
}

// The templates may sit switched off under their holder; each copy is switched on as it goes.
void OutBounds::send(std::size_t index) {
  // An index past the end or a lost template sends nothing, which also covers an empty holder.
  if (index < planets.size() && planets[index]) {
    world().instantiate(*planets[index], Position, vx::identityRotation()).setActive(true);
  }
}

vx::Routine OutBounds::OutBoundPlanets() {
  vx::Random& random = world().random();
  while (true) {
    const game::Player* ship = Player ? Player->get<game::Player>() : nullptr;
    // Death is noticed only here, at the top of a round; a ship lost during the waits below does
    // not stop the send already under way.
    if (ship && ship->dead) {
      co_await vx::NextFrame{};
      continue;
    }
    // This lead adds to the pause at the end of the round: 1.5 + 4 to 1.5 + 9 seconds for planets,
    // 9.5 for droids and 12 for other objects.
    co_await vx::WaitSeconds{kLead};
    const std::int32_t pause = random.range(kShortestPlanetPause, kLongestPlanetPause + 1);
    const std::int32_t index =
        planets.empty() ? 0 : random.range(0, static_cast<std::int32_t>(planets.size()));
    const float y = isPlanet ? random.range(kPlanetLowest, kPlanetHighest) : kShipHeight;
    // Must be set before send, which places the copy at Position.
    Position = {0, y, kAhead};
    if (isPlanet) {
      send(static_cast<std::size_t>(index));
      co_await vx::WaitSeconds{static_cast<double>(pause)};
    } else if (isEnemyDroid) {
      // Turns are counted, not copies: turns 1 to 6 ask for templates 1, 0, 1, 0, 1, 0, and one
      // with no template is still used up. From the seventh on, the loop keeps running but sends
      // nothing.
      ++DroidCount;
      // The two kinds take turns, the second kind first.
      if (DroidCount <= kDroidsInLane) send(DroidCount % 2 == 1 ? 1 : 0);
      co_await vx::WaitSeconds{kDroidPause};
    } else {
      send(static_cast<std::size_t>(index));
      co_await vx::WaitSeconds{kOtherPause};
    }
    co_await vx::NextFrame{};
  }
}

void OutBounds::describe(vx::TypeBuilder<OutBounds>& t) {
  t.name("OutBounds")
      .field("PlanetHolder", &OutBounds::PlanetHolder)
      .field("isPlanet", &OutBounds::isPlanet)
      .field("isEnemyDroid", &OutBounds::isEnemyDroid)
      .op("OutBoundPlanets", &OutBounds::OutBoundPlanets);
}

}  // namespace game
