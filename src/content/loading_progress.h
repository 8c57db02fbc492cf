// The loading screen's bar and caption: the bar fills over the loading time once the control
// choice is made, and the caption's dots keep moving so the wait never looks stuck.
#pragma once

#include "platform/behaviour.h"
#include "platform/widgets.h"

namespace game {

class LoadingProgress : public vx::Behaviour<LoadingProgress> {
 public:
  float seconds = 4;                  // scaled seconds from the control choice to the run
  vx::Ref<vx::Image> bar;             // filled from 0 to 1
  vx::Ref<vx::Text> caption;          // "LOADING" and its dots
  vx::Ref<vx::Object> controlChoice;  // the bar waits while this is up

  void onEnable() override;
  void update() override;
  static void describe(vx::TypeBuilder<LoadingProgress>& t);

 private:
  void show();
  float elapsed_ = 0;
  float dotClock_ = 0;
};

}  // namespace game
