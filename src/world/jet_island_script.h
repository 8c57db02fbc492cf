// A floating target with a health bar: ten missiles break it apart into its explosion.
#pragma once

#include "platform/behaviour.h"
#include "platform/widgets.h"

namespace game {

class JetIslandScript : public vx::Behaviour<JetIslandScript> {
 public:
  vx::Ref<vx::Image> Health_Fill;  // (scene) the bar's fill

 private:
  float Health = 1;  // a full bar

 public:
  vx::Ref<vx::Object> Explosion;   // (scene) copied where the island breaks
  vx::Ref<vx::Object> HeathMeter;  // (scene) the bar

  void start() override;
  void lateUpdate() override;
  void onCollisionEnter(vx::Collider& other) override;
  static void describe(vx::TypeBuilder<JetIslandScript>& t);
};

}  // namespace game
