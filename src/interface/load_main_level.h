// The loader scene's script: puts the clock back to normal speed and, two seconds later, loads
// the game scene, filling the loading bar on the way.
#pragma once

#include "platform/behaviour.h"
#include "platform/widgets.h"

namespace game {

class LoadMainLevel : public vx::Behaviour<LoadMainLevel> {
 public:
  static constexpr float kDelay = 2.0f;  // seconds before the game scene loads

  vx::Ref<vx::Image> LoadingBar;  // (scene) optional; fills up over the wait

  void LoadGameScene();

  void start() override;
  void update() override;
  static void describe(vx::TypeBuilder<LoadMainLevel>& t);

 private:
  double startedAt_ = 0;
};

}  // namespace game
