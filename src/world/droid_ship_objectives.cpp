/*
 * Droid-ship progress is kept in the interface manager, and a table says which of its fields each
 * galaxy uses. The call finds the galaxy's row, counts the ship only while that objective is at
 * its open value, and reports progress when the target is reached.
 */
#include "world/droid_ship_objectives.h"

#include "interface/ui_manager.h"

namespace game {

namespace {
struct DroidShipObjective {
  std::int32_t galaxy;
  std::int32_t UIManager::*objective;
  std::int32_t UIManager::*counter;
  std::int32_t target;
  std::int32_t open;  // the objective's state while it waits for droid ships
  std::int32_t met;
};

constexpr DroidShipObjective kObjectives[] = {
    {1, &UIManager::ThirdObjective, &UIManager::XCounter, 2, 1, 2},
    {5, &UIManager::ThirdObjective, &UIManager::zCounter, 20, 5, 6},
    {8, &UIManager::FirstObjective, &UIManager::XCounter, 25, 8, 9},
    {10, &UIManager::FirstObjective, &UIManager::XCounter, kGalaxyTenDroidShips, 10, 11},
};
}  // namespace

void countDroidShip(UIManager& manager, std::int32_t galaxy) {
  for (const DroidShipObjective& goal : kObjectives) {
    if (goal.galaxy != galaxy) continue;
    if (manager.*goal.objective != goal.open) return;
    // In galaxy 1, counting from 0, the second ship makes the counter 2 and moves ThirdObjective
    // from 1 to 2. Later ships then fail the open check, so the objective is met once.
    if (++(manager.*goal.counter) == goal.target) {
      manager.*goal.objective = goal.met;
      manager.Player_Progress();
    }
    return;
  }
}

}  // namespace game
