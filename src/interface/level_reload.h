// Keeps its object (and the object's whole tree) alive through scene loads.
#pragma once

#include "platform/behaviour.h"

namespace game {

class LevelReload : public vx::Behaviour<LevelReload> {
 public:
  void awake() override;
  static void describe(vx::TypeBuilder<LevelReload>& t);
};

}  // namespace game
