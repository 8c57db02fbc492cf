// Keeps the objectives panel readable wherever it is shown: in the middle of the screen while the
// loading screen is up, and otherwise along the bottom edge, clear of the pause and death card.
// While that screen is up the panel rides on it, so its shade does not dim the objectives.
#pragma once

#include "platform/behaviour.h"
#include "platform/math.h"

namespace game {

class ObjectivesPanelPlacement : public vx::Behaviour<ObjectivesPanelPlacement> {
 public:
  struct Spot {
    vx::Vec2 anchor{0.5f, 0};
    vx::Vec2 pivot{0.5f, 0};
    vx::Vec2 offset{0, 0};
  };

  vx::Ref<vx::Object> loadingScreen;  // (scene)
  vx::Ref<vx::Object> pauseScreen;    // the ship's pause and death screen, found at set-up if empty
  Spot whileLoading;
  Spot otherwise;

  void start() override;
  void lateUpdate() override;
  static void describe(vx::TypeBuilder<ObjectivesPanelPlacement>& t);
};

}  // namespace game
