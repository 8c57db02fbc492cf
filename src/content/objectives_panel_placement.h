// Moves the objectives panel to where it can be read: the middle of the screen while the loading
// screen is up, and the top, clear of the pause and death screen's card, the rest of the time.
#pragma once

#include "platform/behaviour.h"
#include "platform/math.h"

namespace game {

class ObjectivesPanelPlacement : public vx::Behaviour<ObjectivesPanelPlacement> {
 public:
  vx::Ref<vx::Object> loadingScreen;  // (scene)
  vx::Vec2 whileLoading{0, 0};        // the panel's offset from the top of the screen
  vx::Vec2 otherwise{0, 0};

  void lateUpdate() override;
  static void describe(vx::TypeBuilder<ObjectivesPanelPlacement>& t);
};

}  // namespace game
