// Switches on, at set-up, the scene objects that are built switched off.
#pragma once

#include <vector>

#include "platform/behaviour.h"

namespace game {

class SceneActivator : public vx::Behaviour<SceneActivator> {
 public:
  std::vector<vx::Ref<vx::Object>> MySceneObjects;  // (scene)

  void start() override;
  static void describe(vx::TypeBuilder<SceneActivator>& t);
};

}  // namespace game
