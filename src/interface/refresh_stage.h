// Lays a galaxy's stage pieces out afresh: one copy of each of its templates, placed at the world's
// origin and turned as the holder is.
#pragma once

#include <vector>

#include "platform/behaviour.h"

namespace game {

class RefreshStage : public vx::Behaviour<RefreshStage> {
 public:
  std::vector<vx::Ref<vx::Object>> LevelSides;  // (scene) the stage's templates

  void InstaniateNewStage();
  static void describe(vx::TypeBuilder<RefreshStage>& t);
};

}  // namespace game
