// The twelve galaxies as data: their names and the three objectives each one sets, with the
// counter each objective reads, its target, the line it is shown on and its open and done texts.
//
// Droid ships: the droids report each droid ship they lose through
// UIManager::DroidShipDestroyed(galaxy), passing the galaxy read from "Level_Handler". It counts
// toward the galaxy's droid-ship objective (galaxies 1, 5, 8 and 10) while that objective is open,
// meets it at droidShipTarget(galaxy) and then calls Player_Progress, like every other objective.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace game::galaxies {

inline constexpr std::int32_t kCount = 12;
// The last galaxy has no boss: meeting its objectives ends the game.
inline constexpr std::int32_t kLast = kCount - 1;

// The run's events that can advance an objective.
enum class Event {
  Star,
  Kill,
  DarkMatter,
  HyperVelocity,
  Magnet,
  Shield,
  Kryptonite,
  Kaboom,
  Revive,
  DroidShip,
  StarRecord,
  DestructionRecord
};

// What an objective's progress is read from.
enum class Measure {
  XCounter,  // an event counter of the interface manager, raised by the objective's event
  yCounter,
  zCounter,
  Stars,              // the run's stars reach the target
  Destruction,        // the run's destruction total reaches the target
  StarRecord,         // the star record is beaten; shown as the high score minus the stars
  DestructionRecord,  // the destruction record is beaten; shown as the record minus the total
};

struct Objective {
  Event event;  // the event that tests the objective
  Measure measure;
  std::int32_t target;  // unused by the record objectives
  std::int32_t line;    // display line, 1 to 3
  const char* openHead;
  bool showsRemaining;  // the open text carries the number still to go between head and tail
  const char* openTail;
  const char* done;
};

struct Galaxy {
  const char* name;
  std::array<Objective, 3> objectives;  // First, Second, Third
};

// The numbers the objective lines are drawn from.
struct Progress {
  std::int32_t score = 0;
  std::int32_t destruction = 0;
  std::int32_t xCounter = 0;
  std::int32_t yCounter = 0;
  std::int32_t zCounter = 0;
  std::int32_t highScore = 0;
  std::int32_t previousKills = 0;
};

bool isGalaxy(std::int32_t index);
// Only for indices for which isGalaxy holds.
const Galaxy& galaxy(std::int32_t index);
// The droid ships to destroy in that galaxy, 0 where none are asked for.
std::int32_t droidShipTarget(std::int32_t index);

// How far the objective still is from done: the target minus the counter or total, or for a
// record the difference to beat. The line shows done once this falls below 1.
std::int32_t remaining(const Objective& objective, const Progress& progress);
bool showsDone(const Objective& objective, const Progress& progress);
// The line's text: the done text, or the open text with the number still to go.
std::string lineText(const Objective& objective, const Progress& progress);

}  // namespace game::galaxies
