// Keeps the texts that show the run's results (stars, destruction, best hit, records beaten) up
// to date while they are on screen: the death screen shows them all in one block, the
// level-cleared panel, which already lists the stars and the destruction, adds the rest.
#pragma once

#include "platform/behaviour.h"
#include "platform/widgets.h"

namespace game {

class UIManager;

class RunResultsView : public vx::Behaviour<RunResultsView> {
 public:
  vx::Ref<UIManager> ui;
  vx::Ref<vx::Text> summary;  // every figure and the records, one a line
  vx::Ref<vx::Text> bestHit;  // " : " and the best hit, beside a caption of the panel's own
  vx::Ref<vx::Text> records;  // the records line alone

  void onEnable() override;
  void update() override;
  static void describe(vx::TypeBuilder<RunResultsView>& t);
};

}  // namespace game
