// Makes a shot landing on an enemy, a droid or the boss visible at once: every mesh of the object
// glows white for a moment and fades back. Only the look changes; health and scores are the
// business of the object's other components.
#pragma once

#include <vector>

#include "platform/behaviour.h"
#include "platform/ref.h"

namespace vx {
class MeshRenderer;
}

namespace game {

class HitFlash : public vx::Behaviour<HitFlash> {
 public:
  float seconds = 0.12f;

  void start() override;
  void update() override;
  void onCollisionEnter(vx::Collider& other) override;
  static void describe(vx::TypeBuilder<HitFlash>& t);

 private:
  void show(float amount);
  std::vector<vx::Ref<vx::MeshRenderer>> meshes_;
  float left_ = 0;  // of the flash, 1 when it begins
};

}  // namespace game
