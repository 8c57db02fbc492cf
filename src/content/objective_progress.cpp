/*
 * Turns an objective and the run's counters into a reached/target pair, and that pair into short
 * text. The objective's measure picks the counter, and the two record measures take their target
 * from the old record instead of the objective. The functions keep no state, so they can be called
 * on every frame.
 */
#include "content/objective_progress.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {

// A record already at the largest int32 stays as it is, because adding one would overflow a signed
// integer.
std::int32_t oneMore(std::int32_t record) {
  return record < std::numeric_limits<std::int32_t>::max() ? record + 1 : record;
}

}  // namespace

ObjectiveProgress objectiveProgress(const galaxies::Objective& objective,
                                    const galaxies::Progress& progress) {
  using galaxies::Measure;
  ObjectiveProgress made;
  switch (objective.measure) {
    case Measure::XCounter:
      made = {progress.xCounter, objective.target};
      break;
    case Measure::yCounter:
      made = {progress.yCounter, objective.target};
      break;
    case Measure::zCounter:
      made = {progress.zCounter, objective.target};
      break;
    case Measure::Stars:
      made = {progress.score, objective.target};
      break;
    case Measure::Destruction:
      made = {progress.destruction, objective.target};
      break;
    case Measure::StarRecord:
      made = {progress.score, oneMore(progress.highScore)};
      break;
    case Measure::DestructionRecord:
      made = {progress.destruction, oneMore(progress.previousKills)};
      break;
  }
  made.reached = std::max(made.reached, 0);
  made.target = std::max(made.target, 0);
  return made;
}

std::string shortFigure(std::int32_t value) {
  if (value < 10000) return std::to_string(value);
  // 12,345 gives 12 thousands and 123 % 10 = 3 tenths, so "12.3k"; 10,050 gives 0 tenths and
  // prints "10k".
  const std::int32_t thousands = value / 1000;
  const std::int32_t tenths = value / 100 % 10;
  // Past a hundred thousand the decimal no longer fits, nor tells much.
  if (thousands >= 100 || tenths == 0) return std::to_string(thousands) + "k";
  return std::to_string(thousands) + "." + std::to_string(tenths) + "k";
}

std::string progressText(const ObjectiveProgress& progress) {
  return shortFigure(progress.reached) + "/" + shortFigure(progress.target);
}

}  // namespace game
