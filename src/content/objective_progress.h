// How far the run has come toward one of the galaxy's objectives, as the HUD's small readout
// shows it beside the objective's icon: "14/100" (counted from the run's start), with large
// totals shortened ("12.3k/25k") to fit the corner of the screen.
#pragma once

#include <cstdint>
#include <string>

#include "interface/galaxies.h"

namespace game {

struct ObjectiveProgress {
  std::int32_t reached = 0;  // never below 0
  std::int32_t target = 0;
};

// A record objective asks for one more than the record stands at when the run starts.
ObjectiveProgress objectiveProgress(const galaxies::Objective& objective,
                                    const galaxies::Progress& progress);

// A whole number as the readout prints it: as it is below 10,000, then in thousands with at most
// one decimal ("12.3k", "250k"), rounded down so a figure never shows more than was reached.
std::string shortFigure(std::int32_t value);

// "reached/target".
std::string progressText(const ObjectiveProgress& progress);

}  // namespace game
