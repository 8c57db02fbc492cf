// Brings the view back over the ship when it flies again. The ship fires "Idle" at a revive only
// when its hull was empty, and a droid kills at any hull: without this, a ship revived after a
// droid's ram would fly on seen from the pulled-away "Dead" pose.
#pragma once

#include "platform/behaviour.h"

namespace game {

class RevivedView : public vx::Behaviour<RevivedView> {
 public:
  void lateUpdate() override;
  static void describe(vx::TypeBuilder<RevivedView>& t);
};

}  // namespace game
