/*
 * Turns the interface manager's counters into the text of a run's results. runResults() takes a
 * snapshot and the text functions work from that alone, with recordsText() supplying the last part
 * of runResultsText().
 */
#include "interface/run_results.h"

#include <algorithm>
#include <vector>

#include "interface/ui_manager.h"

namespace game {

RunResults runResults(const UIManager& ui) {
  // Positional: the order must follow the fields of RunResults, and swapping two of the flags
  // would still compile.
  return {ui.score,
          ui.DistanceOfShoot,
          ui.BestHitThisRun,
          ui.FirstDisplayHS != 0,
          ui.FirstDisplayHK != 0,
          ui.MaxHitRaised};
}

std::string recordsText(const RunResults& results) {
  std::vector<const char*> beaten;
  if (results.starRecord) beaten.push_back("stars");
  if (results.destructionRecord) beaten.push_back("destruction");
  if (results.hitRecord) beaten.push_back("best hit");
  if (beaten.empty()) return "No record beaten this run";
  std::string text = beaten.size() == 1 ? "New record:\n" : "New records:\n";
  // Stars and best hit beaten give "stars, best hit" under the plural heading.
  for (std::size_t i = 0; i < beaten.size(); ++i) text += (i ? ", " : "") + std::string(beaten[i]);
  return text;
}

std::string runResultsText(const RunResults& results) {
  return "Stars " + std::to_string(results.stars) + "\nDestruction " +
         std::to_string(results.destruction) + "\nBest hit " +
         std::to_string(std::max(results.bestHit, 0)) + "\n" + recordsText(results);
}

}  // namespace game
