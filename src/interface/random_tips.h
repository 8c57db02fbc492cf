// A tip for the player, picked at random when its text first shows (the loading screen).
#pragma once

#include "platform/behaviour.h"
#include "platform/widgets.h"

namespace game {

class RandomTips : public vx::Behaviour<RandomTips> {
 public:
  vx::Ref<vx::Text> mytext;  // (scene) its own text widget

  void start() override;
  void RandomTexts();
  static void describe(vx::TypeBuilder<RandomTips>& t);
};

}  // namespace game
