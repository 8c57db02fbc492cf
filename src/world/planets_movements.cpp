/*
 * Each frame moves the planet down world z and turns it about one or two of its axes, by a whole
 * number that a looping routine redraws. Start looks up the ship, books the removal of a spawned
 * copy and launches the routine by the name that describe registers, so the two strings must
 * match. Once the ship is dead the planet stands still, though the routine goes on drawing.
 */
#include "world/planets_movements.h"

#include "core/player.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

namespace {
constexpr float kDrift = 10;  // units per second
constexpr double kTumbleSeconds = 10;
constexpr float kPlanetLife = 100;
}  // namespace

void PlanetsMovements::start() {
  myPlayers = world().find("Player");
  if (object().name() == "Planets(Clone)") world().destroy(object(), kPlanetLife);
  startRoutine("Direction");
}

vx::Routine PlanetsMovements::Direction() {
  while (true) {
    RotateDirection = world().random().range(-8, 8);
    co_await vx::WaitSeconds{kTumbleSeconds};
  }
}

void PlanetsMovements::update() {
  const Player* ship = myPlayers ? myPlayers->get<Player>() : nullptr;
  if (ship && ship->dead) return;
  const float dt = world().time().deltaTime;
  transform().translate({0, 0, -kDrift * dt}, vx::Space::World);
  const auto d = static_cast<float>(RotateDirection);
  // The value sets the speed as well as the axes: 6 over a 0.5 second frame turns by 3, and 0 not
  // at all.
  const float turn = d * dt;
  // Which axes turn, and which way, by the tumble's value.
  if (RotateDirection <= -5) {
    transform().rotateAbout(vx::kForward, turn);
  } else if (RotateDirection <= 0) {
    transform().rotateAbout(vx::kRight, turn);
    transform().rotateAbout(vx::kForward, -turn);
  } else if (RotateDirection <= 5) {
    transform().rotateAbout(vx::kRight, -turn);
    transform().rotateAbout(vx::kForward, -turn);
  } else {
    transform().rotateAbout(vx::kRight, turn);
    transform().rotateAbout(vx::kForward, turn);
  }
}

void PlanetsMovements::describe(vx::TypeBuilder<PlanetsMovements>& t) {
  t.name("PlanetsMovements").op("Direction", &PlanetsMovements::Direction);
}

}  // namespace game
