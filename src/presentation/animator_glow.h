// What the galaxy map's "glow" and "idle" animation states look like: while the object's Animator
// last went to "glow", its image pulses towards a bright colour and its halo shows; on "idle"
// the image rests in its own colour.
#pragma once

#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/widgets.h"

namespace game {

class AnimatorGlow : public vx::Behaviour<AnimatorGlow> {
 public:
  vx::Ref<vx::Image> image;  // the own object's image, taken at set-up when left empty
  vx::Ref<vx::Object> halo;  // (scene) optional; shown only while glowing
  vx::Color restColour{1, 1, 1, 1};
  vx::Color glowColour{1, 1, 1, 1};
  float pulsesPerSecond = 1.2f;

  bool glowing() const;

  void start() override;
  void update() override;
  static void describe(vx::TypeBuilder<AnimatorGlow>& t);
};

}  // namespace game
