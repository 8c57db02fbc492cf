/*
 * Works out the run's results from the interface manager on enabling and then each frame, and
 * writes them to whichever of the three texts are set.
 */
#include "content/run_results_view.h"

#include <algorithm>
#include <string>
#include <utility>

#include "interface/run_results.h"
#include "interface/ui_manager.h"

namespace game {

void RunResultsView::onEnable() { update(); }

namespace {

void show(const vx::Ref<vx::Text>& text, std::string words) {
  // Unset texts are skipped, and equal words are not assigned again, so an unchanged result leaves
  // the text alone.
  if (text && text->text != words) text->text = std::move(words);
}

}  // namespace

void RunResultsView::update() {
  if (!ui) return;
  const RunResults results = runResults(*ui);
  show(summary, runResultsText(results));
  // A negative best hit is shown as 0, so -1 reads " : 0".
  show(bestHit, " : " + std::to_string(std::max(results.bestHit, 0)));
  show(records, recordsText(results));
}

void RunResultsView::describe(vx::TypeBuilder<RunResultsView>& t) {
  t.name("RunResultsView")
      .field("ui", &RunResultsView::ui)
      .field("summary", &RunResultsView::summary)
      .field("bestHit", &RunResultsView::bestHit)
      .field("records", &RunResultsView::records);
}

}  // namespace game
