// The look of the "glow" and "idle" animation states.
#include "presentation/animator_glow.h"

#include <cmath>
#include <numbers>

#include "platform/animator.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

namespace {
// Linear per channel: 0 gives `from`, 1 gives `to`. The amount is not clamped.
vx::Color mix(const vx::Color& from, const vx::Color& to, float amount) {
  return {from.r + (to.r - from.r) * amount, from.g + (to.g - from.g) * amount,
          from.b + (to.b - from.b) * amount, from.a + (to.a - from.a) * amount};
}
}  // namespace

// An object without an Animator counts as idle.
bool AnimatorGlow::glowing() const {
  const auto* animator = object().get<vx::Animator>();
  return animator && animator->lastTrigger() == "glow";
}

void AnimatorGlow::start() {
  if (!image) image = object().get<vx::Image>();
}

void AnimatorGlow::update() {
  const bool lit = glowing();
  // Comes before the image check, so the halo works without an image.
  if (halo) halo->setActive(lit);
  if (!image) return;
  if (!lit) {
    image->color = restColour;
    return;
  }
  // Real time, so the map keeps breathing whatever the game's clock does.
  const auto seconds = static_cast<float>(world().time().unscaledTime);
  // Shifts the sine from -1..1 to 0..1. At 1.2 pulses per second, one cycle takes about 0.83 s.
  const float wave =
      0.5f + 0.5f * std::sin(2 * std::numbers::pi_v<float> * pulsesPerSecond * seconds);
  // The amount runs from 0.35 to 1, so a lit image keeps at least about a third of the glow even
  // at the dimmest point.
  image->color = mix(restColour, glowColour, 0.35f + 0.65f * wave);
}

void AnimatorGlow::describe(vx::TypeBuilder<AnimatorGlow>& t) {
  t.name("AnimatorGlow")
      .field("image", &AnimatorGlow::image)
      .field("halo", &AnimatorGlow::halo)
      .field("pulsesPerSecond", &AnimatorGlow::pulsesPerSecond)
      .op("glowing", &AnimatorGlow::glowing);
}

}  // namespace game
