// Switches scene objects on at set-up.
#include "interface/scene_activator.h"

#include "platform/object.h"

namespace game {

void SceneActivator::start() {
  for (const vx::Ref<vx::Object>& target : MySceneObjects) {
    if (target) target->setActive(true);
  }
}

void SceneActivator::describe(vx::TypeBuilder<SceneActivator>& t) {
  t.name("SceneActivator").field("MySceneObjects", &SceneActivator::MySceneObjects);
}

}  // namespace game
