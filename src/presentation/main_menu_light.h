// A light that, after a first pause in its own colour, turns blue, red, green or magenta at
// random, holding each for `Timer` + `DealyTime` seconds.
#pragma once

#include "platform/behaviour.h"
#include "platform/render_attributes.h"

namespace game {

class MainMenuLight : public vx::Behaviour<MainMenuLight> {
 public:
  vx::Ref<vx::Light> myLight;
  float DealyTime = 0;  // (scene) seconds
  float Timer = 0;      // (scene) seconds

  void start() override;
  vx::Routine lightChange();
  static void describe(vx::TypeBuilder<MainMenuLight>& t);
};

}  // namespace game
