// What a run achieved, as the death screen and the level-cleared panel show it: the stars, the
// destruction total, the best hit, and which records the run beat.
#pragma once

#include <cstdint>
#include <string>

namespace game {

class UIManager;

struct RunResults {
  std::int32_t stars = 0;
  std::int32_t destruction = 0;
  std::int32_t bestHit = 0;
  bool starRecord = false;
  bool destructionRecord = false;
  bool hitRecord = false;
};

RunResults runResults(const UIManager& ui);

// The records the run beat, named on a line of their own under "New record:" (or "New records:"),
// or a line saying none was beaten.
std::string recordsText(const RunResults& results);

// One line per figure (stars, destruction, best hit), then the records line. A hit that scored
// below zero (a target beyond reach) counts as no hit.
std::string runResultsText(const RunResults& results);

}  // namespace game
