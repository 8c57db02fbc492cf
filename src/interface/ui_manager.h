// The interface manager: the run's counters, records and messages, and the run's flow from the
// control choice to death, revive and exit. The ship reads `canMove` from it.
#pragma once

#include "platform/behaviour.h"

namespace game {

class UIManager : public vx::Behaviour<UIManager> {
 public:
  bool canMove = false;  // true once the loading screen of a run has closed

  static void describe(vx::TypeBuilder<UIManager>& t);
};

}  // namespace game
